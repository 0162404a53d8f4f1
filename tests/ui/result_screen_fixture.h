#pragma once
// A result screen under test listens to the test's own match, with the match scenes' finale
// beside it, so the result shows after the final kill's slow motion as it does in a match.
#include "content/match_finale.h"
#include "core/match_setup.h"
#include "platform/scene.h"
#include "ui/game_over_screen.h"

namespace testing_support {

inline void ListenToTestMatch(eng::Scene& scene, cd::GameOverScreen& screen,
                              cd::MatchSetup& setup) {
    screen.matchSetup = &setup;
    screen.SetEnabled(false);  // its listeners follow the new match
    screen.SetEnabled(true);
    scene.Instantiate(
        [&setup](eng::Entity& e) {
            e.AddComponent<cd::content::MatchFinale>().matchSetup = &setup;
        },
        "MatchFinale");
}

}  // namespace testing_support
