/*
 * Registers a scene in which two roster fighters duel on the first vs arena with nobody at the
 * controls. The scene builder sets up camera, focus, colour screen, arena and one damage flash per
 * side, then places the fighters at the arena's spawn points. The focus component and the camera
 * share one static variable, which is how the view follows the fight.
 */
#include "testing/duel_scene.h"

#include "arena/cam.h"
#include "arena/color_screen.h"
#include "content/arena_camera.h"
#include "content/arena_focus.h"
#include "content/arenas/arena_list.h"
#include "content/fighters/roster.h"
#include "content/match_core_templates.h"
#include "core/damage_flash.h"
#include "core/fighter.h"
#include "platform/runtime.h"
#include "testing/code_driven_fighter_input.h"
#include "testing/fighter_wiring.h"

namespace cd {

namespace {

// A steady rhythm, so the duel looks the same on every run.
void SpawnFighter(eng::Scene& s, const eng::Template& t, Side side, eng::Vec2 at, float shootEvery,
                  float jumpEvery) {
    eng::Entity& e = s.Instantiate(t, at);
    auto& input = e.AddComponent<CodeDrivenFighterInput>();
    input.autoplay = true;
    input.rhythm.minShootGap = input.rhythm.maxShootGap = shootEvery;
    input.rhythm.minJumpGap = input.rhythm.maxJumpGap = jumpEvery;
    input.rhythm.minJumpHold = input.rhythm.maxJumpHold = 0.15f;
    // The duel has no Players; its fighters get what a Player would give them.
    static testing::FighterWiring wiring;
    wiring.Init(*e.GetComponent<Fighter>(), side);
}

// Where the duel's camera looks; written by the scene's focus every frame.
Vector3Variable& DuelFocus() {
    // Static, so the pointers held by the camera and the focus stay valid however long the scene
    // lives; the scene builder clears it because its value carries over from an earlier load.
    static Vector3Variable v;
    return v;
}

}  // namespace

void RegisterDuelScene() {
    eng::Runtime::RegisterScene("Duel", [](eng::Scene& s) {
        DuelFocus().value = {};
        s.Instantiate(content::ArenaCamera(&DuelFocus()));
        s.CreateEntity("Focus").AddComponent<content::ArenaFocus>().focusRef = &DuelFocus();
        if (!ColorScreen::inst()) s.CreateEntity("ColorScreen").AddComponent<ColorScreen>();
        eng::Entity& arena = s.Instantiate(*content::Arenas().VsLevels().at(0).levelInst);
        for (Side side : {Side::left, Side::right}) {
            eng::Entity& flash = s.Instantiate(content::DamageFlashOverlay());
            flash.GetComponent<DamageFlash>()->side = side;
        }
        eng::Vec2 left = arena.FindChild("LeftSpawn")->Position();
        eng::Vec2 right = arena.FindChild("RightSpawn")->Position();
        const auto& fighters = content::Roster().Storage().fighters;
        // The unequal periods keep the two out of step: the left shoots at about 0.7, 1.4 and 2.1
        // seconds after being turned on, the right at 0.9, 1.8 and 2.7.
        SpawnFighter(s, *fighters.at(0), Side::left, left, 0.7f, 1.9f);
        SpawnFighter(s, *fighters.at(1), Side::right, right, 0.9f, 2.3f);
    });
}

}  // namespace cd
