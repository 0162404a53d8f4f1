/*
 * Wraps the FirstArena template for the match flow: its build has to run first, because the Level
 * added afterwards takes its spawn points from children found by name.
 */
#include "content/match_templates.h"

#include "content/match_core_templates.h"
#include "core/level.h"

namespace cd::content {

const eng::Template& VsFirstArena() {
    static eng::Template t{"FirstArena", [](eng::Entity& root) {
                               FirstArena().build(root);
                               auto& level = root.AddComponent<Level>();
                               level.leftSpawnPosTr = root.FindChild("LeftSpawn");
                               level.rightSpawnPosTr = root.FindChild("RightSpawn");
                           }};
    return t;
}


}  // namespace cd::content
