/*
 * Keeps the story bosses in two stores filled together: a fighter roster for templates, portraits
 * and stats, and a list of minds holding timings and brain builders. The boss's stats name joins
 * the two, so a built entity can be matched to its brain.
 */
#include "content/bosses/boss_cast.h"

#include "bosses/boss_fighter_input.h"
#include "platform/entity.h"

namespace cd::content {

void StoryBosses::Add(const BossDefinition& definition) {
    fighters_.Add(definition.fighter);
    minds_.push_back({definition.fighter.stats.name, definition.timings, definition.brain});
}

const eng::Template* StoryBosses::TemplateNamed(std::string_view name) const {
    return fighters_.TemplateNamed(name);
}

const eng::Sprite* StoryBosses::PortraitOf(const eng::Template* boss) const {
    return fighters_.PortraitOf(boss);
}

const FighterStats* StoryBosses::StatsOf(const eng::Template* boss) const {
    const FighterDefinition* definition = fighters_.DefinitionOf(boss);
    return definition ? &definition->stats : nullptr;
}

BossFighterInput& StoryBosses::AttachBrain(eng::Entity& boss) const {
    auto& input = boss.AddComponent<BossFighterInput>();
    // A boss entity carries its template's name, which is its stats asset's name.
    if (const Mind* mind = MindNamed(boss.name))
        static_cast<BossTimings&>(mind->brain(boss)) = mind->timings;
    else
        boss.AddComponent<BossBaseBrain>();
    return input;
}

// Points into the list of minds, so adding another boss may invalidate it.
const BossTimings* StoryBosses::TimingsOf(std::string_view name) const {
    const Mind* mind = MindNamed(name);
    return mind ? &mind->timings : nullptr;
}

// The first match wins if a name was added twice.
const StoryBosses::Mind* StoryBosses::MindNamed(std::string_view name) const {
    for (const Mind& mind : minds_)
        if (mind.name == name) return &mind;
    return nullptr;
}

// Built on first use, because registrations in other files run during static initialisation, whose
// order across files is not fixed.
StoryBosses& Bosses() {
    static StoryBosses bosses;
    return bosses;
}

}  // namespace cd::content
