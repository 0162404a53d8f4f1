#pragma once
// "Demo": a still arena that shows the look of the game and every drawing feature (sliced
// platforms, a turned crate, a mirrored fighter, a low-resolution shadow layer, a masked
// meter, a line trail, rich text in four scripts). The screenshot tests draw it.
namespace cd {

namespace DemoLayers {
inline constexpr int kSky = -30;
inline constexpr int kHills = -20;
inline constexpr int kShadow = -10;  // drawn by the shadow camera only
inline constexpr int kShadowQuad = -5;
inline constexpr int kArena = 0;
inline constexpr int kFighters = 10;
inline constexpr int kEffects = 20;
}  // namespace DemoLayers

void RegisterDemoScene();

}  // namespace cd
