#pragma once
// The sorting layers of a match, back to front. The shadow layer is drawn only by the arena
// camera's low-resolution shadow camera and shown through a quad just above the hills.
namespace cd::ArenaLayers {
inline constexpr int kSky = -30;
inline constexpr int kHills = -20;
inline constexpr int kShadow = -10;
inline constexpr int kShadowQuad = -5;
inline constexpr int kArena = 0;
inline constexpr int kFighters = 10;
inline constexpr int kProjectiles = 20;
inline constexpr int kEffects = 40;  // particle bursts, hearts
}  // namespace cd::ArenaLayers
