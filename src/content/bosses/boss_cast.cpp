#include "content/bosses/boss_cast.h"

#include "bosses/boss_fighter_input.h"
#include "platform/entity.h"

namespace cd::content {

void StoryBosses::Add(const BossDefinition& definition) {
    fighters_.Add(definition.fighter);
    timings_.emplace_back(definition.fighter.stats.name, definition.timings);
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
    auto& brain = boss.AddComponent<BossBaseBrain>();
    // A boss entity carries its template's name, which is its stats asset's name.
    for (const auto& [name, timings] : timings_)
        if (name == boss.name) static_cast<BossTimings&>(brain) = timings;
    return input;
}

StoryBosses& Bosses() {
    static StoryBosses bosses;
    return bosses;
}

}  // namespace cd::content
