/*
 * Sets each frame whether its button can be pressed, from the match set-up, and on a click reports
 * the start and loads the target scene. A linked button is kept; otherwise one is looked for on
 * the entity and then among its children. That happens on creation, so that enabling has a button
 * to listen to.
 */
#include "ui/fight_button.h"

#include "core/match_report.h"
#include "core/match_setup.h"
#include "platform/runtime.h"

namespace cd {

void FightButton::OnCreate() {
    if (myButton) return;
    myButton = GetComponent<eng::UIButton>();
    if (!myButton) {
        auto buttons = entity().GetComponentsInChildren<eng::UIButton>(true);
        if (!buttons.empty()) myButton = buttons.front();
    }
}

void FightButton::OnEnable() {
    if (myButton) Listen(myButton->clickEvent, [this] { ON_CLICK(); });
}

void FightButton::OnFrame() {
    if (myButton && matchSetup) myButton->interactable = matchSetup->CanFight();
}

AnalyticsParams FightButton::GameStartParams(const MatchSetup& setup) {
    AnalyticsParams params = MatchReportParams(setup);
    // Adds just the level of the mode being played, so one left in the set-up by the other mode is
    // not reported.
    if (setup.mode == GameMode::story)
        params["story_boss"] = setup.levelData ? setup.levelData->bossName : std::string();
    if (setup.mode == GameMode::vs)
        params["vs_level"] = setup.vsLevelInst ? setup.vsLevelInst->name : std::string();
    return params;
}

void FightButton::ON_CLICK() {
    // A click from code while the button is disabled starts nothing.
    if (!matchSetup || !matchSetup->CanFight()) return;
    Analytics::Standard(StandardEvent::GameStart, GameStartParams(*matchSetup));
    eng::Runtime::Current().LoadScene(targetSceneName);
}

}  // namespace cd
