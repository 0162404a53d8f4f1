#pragma once
// What both story scenes play on: the arena camera over the first island with its sky and
// hills, and the menu theme. The scene's own cast is added on top.
#include "platform/scene.h"

namespace cd::content {

void BuildNarrativeStage(eng::Scene& s);

// Drawing order of the cast, among the arena's layers: crates fall from behind the ship.
namespace NarrativeLayers {
inline constexpr int kCast = 10;    // the fighters and the wizard
inline constexpr int kCrates = 20;  // the intro crates and their pieces
inline constexpr int kShip = 30;
inline constexpr int kFlash = 45;  // the teleport ring, over everything in the world
}  // namespace NarrativeLayers

}  // namespace cd::content
