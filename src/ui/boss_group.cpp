/*
 * Keeps an index into the story chain and, when the group is enabled or stepped, pushes the level
 * at that index into the match set-up, the right side's fighter reference and the widgets. The
 * index is read from the chain once, on creation, so a later enable shows the last level stepped
 * to. A story without levels writes nothing.
 */
#include "ui/boss_group.h"

#include "bosses/story_chain.h"
#include "core/level_data.h"
#include "core/match_setup.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/log.h"

namespace cd {

namespace {
bool HasLevels(const StoryChain* story) {
    return story && story->Count() > 0;
}
}  // namespace

void BossGroup::OnCreate() {
    if (!HasLevels(bossDatas)) {
        eng::Log::Error("boss picker: the story has no levels; nothing can be fought");
        return;
    }
    currentBossIndex = bossDatas->CurrentIndex();
}

void BossGroup::OnEnable() {
    if (HasLevels(bossDatas)) SetupBoss(currentBossIndex);
}

void BossGroup::SwitchBoss(int direction) {
    if (!HasLevels(bossDatas)) return;
    currentBossIndex = bossDatas->Switch(currentBossIndex, direction);
    SetupBoss(currentBossIndex);
}

void BossGroup::SetupBoss(int index) {
    // Both callers have checked that the story has levels, since the index goes straight into the
    // list.
    const BossLevelData* level = bossDatas->Levels()[index];
    const bool unlocked = bossDatas->CanFight(index);
    if (matchSetup) {
        matchSetup->levelData = level;
        // The level is written even while locked, and this flag is what keeps the right side from
        // fighting.
        matchSetup->rightCanFight = unlocked;
    }
    if (spawnInstanceRef) spawnInstanceRef->value = level->bossInst;
    if (fighterPortrait) {
        fighterPortrait->sprite = portraitOf ? portraitOf(level->bossInst) : nullptr;
        fighterPortrait->color = unlocked ? eng::Color::White() : eng::Color::Black();
    }
    if (bossName) bossName->text = bossDatas->DisplayName(index);
    // A locked level keeps the backdrop before it, so its place stays a secret.
    if (unlocked && backgroundImage) backgroundImage->sprite = level->backgroundSprite;
}

}  // namespace cd
