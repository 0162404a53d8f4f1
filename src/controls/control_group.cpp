/*
 * Switches one side's on-screen panels as global events report a fighter created or dead, another
 * input in use, or a touch on the waiting area. Show activates one panel and hides the others.
 */
#include "controls/control_group.h"

#include "core/fighter.h"
#include "core/match_setup.h"
#include "core/player.h"
#include "input/player_fighter_input.h"

namespace cd {

void ControlGroup::OnEnable() {
    // Every event is global: only this side's switch the group.
    Listen(Fighter::fighterCreatedEvent(), [this](Side s, Fighter*) {
        if (s == side) enableControls();
    });
    Listen(Fighter::fighterDiedEvent(), [this](Side s) {
        if (s == side) enableRespawn();
    });
    Listen(PlayerFighterInput::usedInputSystemEvent(), [this](Side s) {
        if (s == side) enableWaitForTouch();
    });
    Listen(Player::playerTouchedWaitForTouchEvent(), [this](Side s) {
        if (s == side) enableControls();
    });
    // Optional: without a match setup, the panels are not hidden at the finish.
    if (matchSetup)
        Listen(matchSetup->matchFinishedEvent, [this] {
            matchOver_ = true;
            Show(nullptr);
        });
}

void ControlGroup::Show(eng::Entity* shown) {
    // Events can still arrive after the finish; this keeps them from bringing a panel back.
    if (matchOver_) shown = nullptr;
    for (eng::Entity* e : {controlsTr, respawnTr, waitForTouchTr})
        if (e) e->SetActive(e == shown);
}

}  // namespace cd
