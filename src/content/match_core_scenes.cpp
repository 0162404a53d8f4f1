/*
 * Registers a scene in which two scripted fighters face each other without a person playing. The
 * focus and the camera are joined by one shared vector, and the fighters start at spawn points
 * looked up in the arena, so the arena must be instantiated before them.
 */
#include "content/match_core_scenes.h"

#include "arena/cam.h"
#include "arena/color_screen.h"
#include "content/arena_camera.h"
#include "content/arena_focus.h"
#include "content/match_core_templates.h"
#include "content/scripted_fighter_input.h"
#include "core/damage_flash.h"
#include "core/fighter.h"
#include "platform/runtime.h"

namespace cd {

namespace {

// Both templates must carry a ScriptedFighterInput and a Fighter, as neither pointer is checked.
void SpawnFighter(eng::Scene& s, const eng::Template& t, Side side, eng::Vec2 at, float shootEvery, float jumpEvery) {
    eng::Entity& e = s.Instantiate(t, at);
    auto* input = e.GetComponent<ScriptedFighterInput>();
    input->shootEvery = shootEvery;
    input->jumpEvery = jumpEvery;
    e.GetComponent<Fighter>()->Init(side);
}

// Where the duel's camera looks; written by the scene's focus every frame.
Vector3Variable& DuelFocus() {
    // Static, so the address given to the camera and the focus stays valid after the build
    // function returns.
    static Vector3Variable v;
    return v;
}

}  // namespace

void RegisterMatchCoreScenes() {
    eng::Runtime::RegisterScene("Duel", [](eng::Scene& s) {
        // The vector outlives the scene, so without this a second duel would begin with the last
        // one's focus point.
        DuelFocus().value = {};
        s.Instantiate(content::ArenaCamera(&DuelFocus()));
        s.CreateEntity("Focus").AddComponent<content::ArenaFocus>().focusRef = &DuelFocus();
        if (!ColorScreen::inst) s.CreateEntity("ColorScreen").AddComponent<ColorScreen>();
        eng::Entity& arena = s.Instantiate(content::FirstArena());
        for (Side side : {Side::left, Side::right}) {
            eng::Entity& flash = s.Instantiate(content::DamageFlashOverlay());
            flash.GetComponent<DamageFlash>()->side = side;
        }
        eng::Vec2 left = arena.FindChild("LeftSpawn")->Position();
        eng::Vec2 right = arena.FindChild("RightSpawn")->Position();
        SpawnFighter(s, content::CrateKidFighter(), Side::left, left, 0.7f, 1.9f);
        SpawnFighter(s, content::BrickFighter(), Side::right, right, 0.9f, 2.3f);
    });
}

}  // namespace cd
