#include "core/player.h"

#include "core/fighter.h"
#include "core/health.h"
#include "core/level.h"
#include "core/match_setup.h"
#include "core/sfx.h"
#include "input/input_button.h"
#include "input/player_input_actions.h"
#include "platform/scene.h"

namespace cd {

Player::Player() = default;
Player::~Player() = default;

void Player::OnCreate() {
    isLevelCreated = false;
    isFinished = false;
    playerInputActions = std::make_unique<PlayerInputActions>();
    auto& controls = playerInputActions->PlayerControls();
    eng::InputAction& spawn = side == Side::left ? controls.SpawnLeft : controls.SpawnRight;
    spawnSub_ =
        spawn.startedEvent.Subscribe([this](const eng::ActionContext&) { CreateFighter(); });
}

void Player::OnEnable() {
    // No spawning by key while this side's fighter lives, nor once the match is over.
    SetSpawnEnabled(!currentFighter && !isFinished);
    if (respawnButton) Listen(respawnButton->pointerClickEvent, [this] { CreateFighter(); });
    if (waitForTouchButton)
        Listen(waitForTouchButton->pointerDownEvent,
               [this] { playerTouchedWaitForTouchEvent.Raise(side); });
    Listen(Level::levelCreatedEvent, [this] { isLevelCreated = true; });
    if (matchSetup)
        Listen(matchSetup->matchFinishedEvent, [this] {
            SetSpawnEnabled(false);
            isFinished = true;
        });
}

void Player::OnDisable() {
    SetSpawnEnabled(false);
}

void Player::OnDestroy() {
    spawnSub_.Reset();
    diedSub_.Reset();
    EndSaveMeOffer();
    if (playerInputActions) playerInputActions->Dispose();
}

void Player::SetSpawnEnabled(bool on) {
    if (!playerInputActions) return;
    if (on)
        playerInputActions->PlayerControls().Enable();
    else
        playerInputActions->PlayerControls().Disable();
}

void Player::CreateFighter() {
    // The respawn button bypasses the key map, so the end of the match is checked here too.
    if (!isLevelCreated || currentFighter || isFinished) return;
    if (!fighterInst || !fighterInst->value || !Level::instance) return;
    const eng::Vec2 at = Level::instance->GetSpawnPos(side);
    eng::Entity& e = scene().Instantiate(*fighterInst->value, at);
    Fighter* fighter = e.GetComponent<Fighter>();
    if (!fighter) {
        e.Destroy();
        return;
    }
    currentFighter = fighter;
    fighter->Init(side);
    fighter->SetHealthVariableRefs(health01, healthAmount);
    fighter->SetJumpsRemainingRef(jumpsRemainingRef);
    fighter->SetCratesDestroyedAmountRef(cratesDestroyedAmountRef);
    fighter->SetPositionRef(positionRef);
    fighter->SetPerkSlots(slot1, slot2, slot3);
    if (spawnVfx) scene().Instantiate(*spawnVfx, at);
    Sfx::Play("spawn");
    if (Health* health = e.GetComponent<Health>())
        diedSub_ =
            health->diedEvent.Subscribe([this](eng::Entity* damager) { onFighterDie(damager); });
    SetSpawnEnabled(false);
}

void Player::onFighterDie(eng::Entity*) {
    diedSub_.Reset();
    // The final kill of a vs match finishes it before this runs: spawning stays off then.
    if (!isFinished) SetSpawnEnabled(true);
    if (matchSetup && matchSetup->mode == GameMode::story && !isFinished) {
        const bool adReady = saveMeAdvert.isReady && saveMeAdvert.isReady();
        const bool enemyHurt = enemyHealth01Ref && enemyHealth01Ref->value < 0.51f;
        if (!wasSaved && adReady && enemyHurt && saveMeAdvert.savedEvent &&
            saveMeAdvert.notSavedEvent) {
            savedSub_ = saveMeAdvert.savedEvent->Subscribe([this] { ReviveStoryFighter(); });
            notSavedSub_ = saveMeAdvert.notSavedEvent->Subscribe([this] { FinishStoryMatch(); });
            offerSaveMeEvent.Raise();
        } else {
            FinishStoryMatch();
        }
    }
    currentFighter.Reset();
}

void Player::EndSaveMeOffer() {
    savedSub_.Reset();
    notSavedSub_.Reset();
}

void Player::ReviveStoryFighter() {
    EndSaveMeOffer();
    wasSaved = true;
}

void Player::FinishStoryMatch() {
    EndSaveMeOffer();
    // The game-over analytics report joins here once the analytics module exists.
    if (matchSetup) matchSetup->FinishStoryMatch(false);
    Sfx::Play("game over");
}

}  // namespace cd
