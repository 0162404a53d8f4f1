// The fox's woods: a forest floor, a branch at each spawn, two boughs and a crown ledge, and
// five bushes the fox teleports between.
#include "content/arenas/fox_woods.h"

#include <array>
#include <string>

#include "content/arenas/arena_list.h"
#include "content/arenas/rustling_bush.h"

namespace cd::content {
namespace {

// Where each bush stands: on a ledge's top face, so the fox comes out just above it.
constexpr std::array<eng::Vec2, 5> kBushes{{
    {-0.4f, -3.8f},  // the floor, under the crown
    {3.9f, -3.8f},   // the floor, right
    {6.0f, -1.4f},   // the right branch, by the fox's spawn
    {-2.4f, -0.2f},  // the left bough
    {2.4f, -0.2f},   // the right bough
}};
// The fox's middle above a bush's foot: half its height and a little air, so it never
// arrives inside the ledge.
constexpr float kComeOutAbove = 0.6f;

std::array<Vector3Variable, kBushes.size()>& Spots() {
    static std::array<Vector3Variable, kBushes.size()> spots;
    return spots;
}

void PlantBushes(eng::Entity& root) {
    for (std::size_t i = 0; i < kBushes.size(); ++i) {
        eng::Entity& bush = root.AddChild("Bush" + std::to_string(i));
        bush.localPosition = kBushes[i];
        eng::Entity& spawn = bush.AddChild("spawn");
        spawn.localPosition = {0, kComeOutAbove};
        BuildRustlingBush(bush, spawn, Spots()[i]);
    }
}

const ArenaRegistration kFoxWoods{{
    .listPlace = 60,
    .name = "FoxWoods",
    .layout = "fox_woods_layout",
    .icon = "fox_woods_icon",
    .versus = false,
    .furnish = &PlantBushes,
}};

}  // namespace

std::vector<Vector3Variable*> FoxBushSpots() {
    std::vector<Vector3Variable*> spots;
    for (Vector3Variable& s : Spots()) spots.push_back(&s);
    return spots;
}

}  // namespace cd::content
