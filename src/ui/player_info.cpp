/*
 * Switches one side's panel between its info and its respawn prompt as that side's fighter is
 * created or dies, until the match finishes.
 */
#include "ui/player_info.h"

#include "core/fighter.h"
#include "core/match_setup.h"

namespace cd {

void PlayerInfo::OnEnable() {
    Listen(Fighter::fighterCreatedEvent(), [this](Side s, Fighter* f) { onFighterCreated(s, f); });
    Listen(Fighter::fighterDiedEvent(), [this](Side s) { onFighterDied(s); });
    if (matchSetup)
        Listen(matchSetup->matchFinishedEvent, [this] {
            // Nothing here clears this flag again, so a death reported after the finish leaves the
            // info showing.
            matchOver_ = true;
            enableControls();
        });
}

void PlayerInfo::onFighterCreated(Side s, Fighter*) {
    if (s == side) enableControls();
}

void PlayerInfo::onFighterDied(Side s) {
    if (s == side) enableRespawn();
}

void PlayerInfo::enableControls() {
    if (infoTr) infoTr->SetActive(true);
    if (respawnTr) respawnTr->SetActive(false);
}

void PlayerInfo::enableRespawn() {
    if (matchOver_) return;
    if (infoTr) infoTr->SetActive(false);
    if (respawnTr) respawnTr->SetActive(true);
}

}  // namespace cd
