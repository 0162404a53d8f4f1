#pragma once
// The story levels in chain order with what the menus show of them: which levels are
// unlocked and beaten, the level the player is up to, the boss's name or "????", and the
// clamp-and-wrap of the boss picker's arrows. Progress lives only in the bosses' and reward
// fighters' stored flags.
#include <set>
#include <string>
#include <vector>

namespace cd {

class IBossCast;
struct BossLevelData;

class StoryChain {
  public:
    // Follows nextLevelData from `first`. A level that comes round again ends the chain
    // there, with an error line, so a looped chain can never hang a walk.
    StoryChain(const BossLevelData* first, const IBossCast& cast);

    const std::vector<const BossLevelData*>& Levels() const { return levels_; }
    int Count() const { return static_cast<int>(levels_.size()); }

    // By chain index; a level without a known boss reads as locked and unbeaten.
    bool IsUnlocked(int index) const;
    bool IsDefeated(int index) const;
    // A locked level cannot be fought.
    bool CanFight(int index) const { return IsUnlocked(index); }
    // The boss's name once unlocked, else "????".
    std::string DisplayName(int index) const;
    // The first level unlocked and not yet beaten; the first level when there is none.
    int CurrentIndex() const;
    // One of the boss picker's arrows: a step past either end lands on the opposite end.
    int Switch(int index, int direction) const;
    // By boss name, or by number from 1; -1 when none matches.
    int Find(const std::string& nameOrNumber) const;

  private:
    bool Flag(int index, bool defeated) const;

    std::vector<const BossLevelData*> levels_;
    const IBossCast& cast_;
    mutable std::set<std::string> warnedKeys_;  // a damaged flag is reported once
};

}  // namespace cd
