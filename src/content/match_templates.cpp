#include "content/match_templates.h"

#include "content/match_assets.h"
#include "content/match_core_templates.h"
#include "core/fighter.h"
#include "core/level.h"
#include "input/player_fighter_input.h"

namespace cd::content {

namespace {

eng::Template PersonFighter(const eng::Template& fighter) {
    const eng::Template* original = &fighter;
    return {original->name, [original](eng::Entity& root) {
                // First on the entity, so it is the input source the fighter binds.
                root.AddComponent<PlayerFighterInput>();
                original->build(root);
                root.GetComponent<Fighter>()->matchSetup = &TheMatchSetup();
            }};
}

}  // namespace

const eng::Template& VsFirstArena() {
    static eng::Template t{"FirstArena", [](eng::Entity& root) {
                               FirstArena().build(root);
                               auto& level = root.AddComponent<Level>();
                               level.leftSpawnPosTr = root.FindChild("LeftSpawn");
                               level.rightSpawnPosTr = root.FindChild("RightSpawn");
                           }};
    return t;
}

const eng::Template& PersonCrateKid() {
    static eng::Template t = PersonFighter(CrateKidFighter());
    return t;
}

const eng::Template& PersonBrick() {
    static eng::Template t = PersonFighter(BrickFighter());
    return t;
}

}  // namespace cd::content
