// "IntroNarrative": a strange ship appears over the island and rains crates full of coins;
// two fighters jump in after them, and the wizard at the ship's helm shows himself.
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

using content::CastMember;

content::ShipRoute Route() {
    content::ShipRoute r;
    r.start = {13, 3.4f};
    r.stops = {
        {5.0f, {3.5f, 3.3f}, 5.0f, 0}, {9.0f, {-4.0f, 3.2f}, 0, 2},  {13.0f, {4.5f, 3.4f}, 0, 3},
        {17.0f, {0, 3.6f}, 0, 2},      {21.0f, {-5.5f, 3.3f}, 0, 3}, {27.0f, {5.5f, 3.3f}, 0, 2},
        {31.0f, {-2.5f, 3.5f}, 0, 3},  {35.0f, {0, 2.7f}, 0, 0},     {41.5f, {2.5f, 2.8f}, 0, 4},
        {45.0f, {14, 6}, 0, 0},  // gone
    };
    r.withWizard = true;
    r.wizardFrom = 36;
    return r;
}

// The person's fighter and the first of the crew: each lands on its ledge, chases the crates
// down, and faces the other across the island under the wizard.
CastMember Contender(const char* name, const char* sprite, float side, float late) {
    return {.name = name,
            .sprite = sprite,
            .start = {11 * side, -3.8f},
            .facesLeft = side > 0,
            .hops = {{23.5f + late, {5.5f * side, -0.8f}, 2.5f, 0.8f},
                     {29.5f + late, {3.0f * side, -3.8f}, 1.2f, 0.6f},
                     {33.5f + late, {4.8f * side, -0.8f}, 1.5f, 0.7f},
                     {38.0f + late, {4.8f * side, -0.8f}, 0.8f, 0.45f},
                     {43.0f + late, {5.5f * side, -0.8f}, 1.5f, 0.7f}}};
}

void Build(eng::Scene& s) {
    content::BuildNarrativeStage(s);
    s.Instantiate(content::ShipTemplate(Route()));
    s.Instantiate(content::CastTemplate(Contender("RedFighter", "fighter_red", -1, 0)));
    s.Instantiate(content::CastTemplate(Contender("Rival", "boss_kid", 1, 0.4f)));
    s.Instantiate(content::CaptionsTemplate({
        {"narrative_intro_1", "One quiet morning, a strange ship appeared over the island.", 1.5f,
         8.5f},
        {"narrative_intro_2", "Then it started raining crates. Crates full of coins!", 10, 17.5f},
        {"narrative_intro_3", "Everyone wants them. Only one can keep them.", 25, 32.5f},
        {"narrative_intro_4", "The ship's crew guards every crate, and a wizard commands them all.",
         35, 41.5f},
        {"narrative_intro_5", "Beat them one by one. The wizard is waiting at the end.", 42, 46.5f},
    }));
    s.Instantiate([](eng::Entity& e) { e.AddComponent<IntroNarrative>(); }, "IntroNarrative");
}

}  // namespace

void RegisterIntroNarrative() {
    eng::Runtime::RegisterScene(scenes::kIntroNarrative, Build);
}

}  // namespace cd
