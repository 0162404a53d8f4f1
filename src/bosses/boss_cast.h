#pragma once
// What the story director needs of the authored bosses: the stats asset behind a boss
// template (its stored flags) and, at spawn, the boss's input source and brain. Whoever
// spawns a fighter gives it its input source; the content knows which brain each boss runs.
namespace eng {
class Entity;
struct Template;
}  // namespace eng

namespace cd {

class BossFighterInput;
struct FighterStats;

class IBossCast {
  public:
    virtual ~IBossCast() = default;
    // The shared asset, never a live fighter's copy; nullptr for a template it does not know.
    virtual const FighterStats* StatsOf(const eng::Template* boss) const = 0;
    // Adds the input source and the brain to a boss that has just been built.
    virtual BossFighterInput& AttachBrain(eng::Entity& boss) const = 0;
};

}  // namespace cd
