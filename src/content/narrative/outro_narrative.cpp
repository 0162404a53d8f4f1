// "OutroNarrative": the beaten wizard tumbles off his darkened ship, the ship teleports away,
// and one last crate falls out of the sky.
#include "content/narrative/captions.h"
#include "content/narrative/cast.h"
#include "content/narrative/narrative_scenes.h"
#include "content/narrative/narrative_stage.h"
#include "content/narrative/ship.h"
#include "core/scene_names.h"
#include "platform/runtime.h"
#include "story/narrative_scene.h"

namespace cd {

namespace {

content::ShipRoute Route() {
    content::ShipRoute r;
    r.start = {0, 2.4f};
    // Out of sight above the island, it lets one more crate go.
    r.stops = {{5.0f, {0.4f, 7.2f}, 0, 1}};
    r.dimmed = true;
    return r;
}

void Build(eng::Scene& s) {
    content::BuildNarrativeStage(s);
    s.Instantiate(content::ShipTemplate(Route()));
    s.Instantiate(content::CastTemplate(
        {.name = "Wizard",
         .sprite = "boss_wizzard",
         .start = {0.2f, 3.2f},
         .scale = 1,
         .layer = content::NarrativeLayers::kShip + 1,  // he falls off in front of it
         .hops = {{0.6f, {3.5f, -8}, 1.5f, 2.2f, 630}}}));
    // The winner cheers on the ledge, then runs to where the last crate broke.
    s.Instantiate(content::CastTemplate({.name = "Winner",
                                         .sprite = "fighter_red",
                                         .start = {-5.5f, -0.8f},
                                         .hops = {{1.2f, {-5.5f, -0.8f}, 1.2f, 0.5f},
                                                  {2.2f, {-5.5f, -0.8f}, 1.2f, 0.5f},
                                                  {3.2f, {-5.5f, -0.8f}, 1.6f, 0.6f},
                                                  {8.0f, {-1.2f, 1.4f}, 1.4f, 0.7f}}}));
    s.Instantiate(content::CaptionsTemplate({
        {"narrative_outro_1", "The wizard has fallen, and the ship has gone quiet.", 1, 5.5f},
        {"narrative_outro_2", "But somewhere, the next crate is already falling…", 6, 10},
        {"narrative_the_end", "The End", 9.5f, 12.6f, true},
    }));
    s.Instantiate([](eng::Entity& e) { e.AddComponent<OutroNarrative>(); }, "OutroNarrative");
}

}  // namespace

void RegisterOutroNarrative() {
    eng::Runtime::RegisterScene(scenes::kOutroNarrative, Build);
}

}  // namespace cd
