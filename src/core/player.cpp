/*
 * Runs a side's cycle of spawn, death and respawn. The controls' spawn event leads to
 * CreateFighter, which wires up the new fighter and subscribes to its death. onFighterDie then
 * reopens spawning, finishes a story match, or opens the save-me offer, which ends in
 * ReviveStoryFighter or FinishStoryMatch. The match setup's finished event sets isFinished, which
 * keeps spawning closed from then on.
 */
#include "core/player.h"

#include "core/fighter.h"
#include "core/health.h"
#include "core/level.h"
#include "core/match_setup.h"
#include "core/player_controls.h"
#include "core/sfx.h"
#include "core/story_game_over_report.h"
#include "platform/scene.h"

namespace cd {

Player::Player() = default;
Player::~Player() = default;

void Player::OnCreate() {
    isLevelCreated = false;
    isFinished = false;
}

void Player::UseControls(IPlayerControls& controls) {
    // The replaced controls are switched off, or their spawn command would stay enabled; passing
    // the same ones again skips this.
    if (controls_ && controls_ != &controls) controls_->SetSpawnEnabled(false);
    controls_ = &controls;
    spawnSub_ = controls.spawnPressedEvent.Subscribe([this] { CreateFighter(); });
    SetSpawnEnabled(IsActiveAndEnabled() && !currentFighter && !isFinished);
}

void Player::OnEnable() {
    // Controls already handed in through UseControls take precedence over the component on the
    // entity.
    if (!controls_)
        if (auto* mine = GetComponent<IPlayerControls>()) UseControls(*mine);
    // No spawning while this side's fighter lives, nor once the match is over.
    SetSpawnEnabled(!currentFighter && !isFinished);
    Listen(Level::levelCreatedEvent(), [this] { isLevelCreated = true; });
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
}

void Player::SetSpawnEnabled(bool on) {
    if (controls_) controls_->SetSpawnEnabled(on);
}

void Player::CreateFighter() {
    // A respawn button is pressed whether spawning is switched on or not, so the state is
    // checked here too.
    if (!isLevelCreated || currentFighter || isFinished || saveMeOpen_) return;
    if (!fighterInst || !fighterInst->value || !Level::instance() || !controls_) return;
    const eng::Vec2 at = Level::instance()->GetSpawnPos(side);
    eng::Entity& e = scene().Instantiate(*fighterInst->value, at);
    Fighter* fighter = e.GetComponent<Fighter>();
    if (!fighter) {
        // A template without a Fighter is removed again, which leaves the side free to spawn.
        e.Destroy();
        return;
    }
    currentFighter = fighter;
    // The input source must be on the entity before Init, which binds it.
    controls_->AttachFighterInput(e, side);
    fighter->matchSetup = matchSetup;
    fighter->Init(side);
    fighter->SetHealthVariableRefs(health01, healthAmount);
    fighter->SetJumpsRemainingRef(jumpsRemainingRef);
    fighter->SetCratesDestroyedAmountRef(cratesDestroyedAmountRef);
    fighter->SetPositionRef(positionRef);
    fighter->SetPerkSlots(perkSlots);
    if (spawnVfx) scene().Instantiate(*spawnVfx, at);
    Sfx::PlayAt("spawn", at);
    if (Health* health = e.GetComponent<Health>())
        diedSub_ =
            health->diedEvent.Subscribe([this](eng::Entity* damager) { onFighterDie(damager); });
    SetSpawnEnabled(false);
}

void Player::onFighterDie(eng::Entity*) {
    diedSub_.Reset();
    currentFighter.Reset();
    if (matchSetup && matchSetup->mode == GameMode::story && !isFinished) {
        // An unset isReady counts as no advert; calling an empty std::function would throw.
        const bool adReady = saveMeAdvert.isReady && saveMeAdvert.isReady();
        // Strictly below 0.51, so an enemy at 0.5 allows the offer and one at 0.6 does not.
        const bool enemyHurt = enemyHealth01Ref && enemyHealth01Ref->value < 0.51f;
        if (!wasSaved && adReady && enemyHurt && saveMeAdvert.savedEvent &&
            saveMeAdvert.notSavedEvent) {
            // No spawning while the offer is open: the fighter comes back only once it is
            // accepted.
            saveMeOpen_ = true;
            savedSub_ = saveMeAdvert.savedEvent->Subscribe([this] { ReviveStoryFighter(); });
            notSavedSub_ = saveMeAdvert.notSavedEvent->Subscribe([this] { FinishStoryMatch(); });
            offerSaveMeEvent().Raise();
            return;
        }
        // This raises matchFinishedEvent, whose listener sets isFinished, so the check below
        // leaves spawning off.
        FinishStoryMatch();
    }
    // The final kill of a vs match finishes it before this runs: spawning stays off then.
    if (!isFinished) SetSpawnEnabled(true);
}

void Player::EndSaveMeOffer() {
    saveMeOpen_ = false;
    // With both subscriptions dropped, a later outcome event no longer reaches this Player.
    savedSub_.Reset();
    notSavedSub_.Reset();
}

void Player::ReviveStoryFighter() {
    EndSaveMeOffer();
    // Rules out a second offer: the next death finishes the story match.
    wasSaved = true;
    if (!isFinished) SetSpawnEnabled(true);
}

void Player::FinishStoryMatch() {
    EndSaveMeOffer();
    if (matchSetup) {
        ReportStoryGameOver(*matchSetup, false);
        matchSetup->FinishStoryMatch(false);
    }
    Sfx::Play("game over");
}

}  // namespace cd
