/*
 * Runs on events alone. The level's creation leads to Spawn, which builds the boss, wires it up
 * and subscribes to its death; that death leads to onFighterDie, which records the win. The
 * match-finished event sets isFinished, which decides whether a later boss death still counts.
 */
#include "bosses/boss_father.h"

#include <string>

#include "bosses/boss_cast.h"
#include "core/fighter.h"
#include "core/fighter_stats.h"
#include "core/health.h"
#include "core/level.h"
#include "core/level_data.h"
#include "core/match_setup.h"
#include "core/sfx.h"
#include "core/story_game_over_report.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace cd {

namespace {
// For log text only; copes with a missing setup or level.
std::string LevelName(const MatchSetup* setup) {
    return setup && setup->levelData ? "\"" + setup->levelData->bossName + "\"" : "(none)";
}
}  // namespace

void BossFather::OnCreate() {
    isLevelCreated = false;
    isFinished = false;
}

void BossFather::OnEnable() {
    Listen(Level::levelCreatedEvent(), [this] { onLevelCreated(); });
    if (matchSetup) Listen(matchSetup->matchFinishedEvent, [this] { OnMatchFinished(); });
}

void BossFather::OnDestroy() {
    // This subscription is held apart from the Listen calls, and its callback captures this, so it
    // is dropped here.
    bossDiedSub_.Reset();
}

void BossFather::onLevelCreated() {
    isLevelCreated = true;
    if (!bossInst || !bossInst->value) {
        eng::Log::Error("story level " + LevelName(matchSetup) +
                        " has no boss; the match can only be lost");
        return;
    }
    Spawn(*bossInst->value);
}

void BossFather::Spawn(const eng::Template& boss) {
    const eng::Vec2 at =
        Level::instance() ? Level::instance()->GetSpawnPos(Side::right) : eng::Vec2{};
    eng::Entity& e = scene().Instantiate(boss, at);
    Fighter* fighter = e.GetComponent<Fighter>();
    // Checked before currentBossFighter is set, so a failed spawn leaves no handle to a destroyed
    // entity.
    if (!fighter) {
        eng::Log::Error("story boss \"" + boss.name + "\" is not a fighter");
        e.Destroy();
        return;
    }
    currentBossFighter = fighter;
    // The brain and input source are added, and the match setup assigned, before Init runs.
    if (cast) cast->AttachBrain(e);
    fighter->matchSetup = matchSetup;
    fighter->Init(Side::right);
    fighter->SetHealthVariableRefs(health01, healthAmount);
    fighter->SetJumpsRemainingRef(jumpsRemainingRef);
    fighter->SetCratesDestroyedAmountRef(cratesDestroyedAmountRef);
    fighter->SetPositionRef(positionRef);
    if (spawnVfx) scene().Instantiate(*spawnVfx, at);
    Sfx::PlayAt("spawn", at);
    if (Health* health = e.GetComponent<Health>())
        bossDiedSub_ = health->diedEvent.Subscribe([this](eng::Entity*) { onFighterDie(); });
}

void BossFather::onFighterDie() {
    // Dropped first, so one boss can bring only one victory.
    bossDiedSub_.Reset();
    // The person lost first, or the victory is already recorded.
    if (isFinished) return;
    if (matchSetup) ReportStoryGameOver(*matchSetup, true);
    const BossLevelData* level = matchSetup ? matchSetup->levelData : nullptr;
    // StatsOf gives null for a template it does not know, and then no flag changes.
    if (cast && bossInst)
        if (const FighterStats* boss = cast->StatsOf(bossInst->value)) boss->Defeat();
    // A level with no next level skips this unlock, but its reward fighter is still unlocked
    // below.
    if (level && level->nextLevelData && cast)
        if (const FighterStats* next = cast->StatsOf(level->nextLevelData->bossInst))
            next->Unlock();
    if (level && level->fighterToUnlock) level->fighterToUnlock->Unlock();
    if (matchSetup) matchSetup->FinishStoryMatch(true);
    Sfx::Play("win");
}

}  // namespace cd
