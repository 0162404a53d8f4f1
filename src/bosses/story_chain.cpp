/*
 * Walks the linked levels once into a vector, after which the other methods work by index into it.
 * Whether a level is unlocked or beaten is not cached: both questions go through Flag, which asks
 * the cast for the boss's stats at each call, so new progress shows at once. The cast is held by
 * reference and must outlive the chain.
 */
#include "bosses/story_chain.h"

#include <algorithm>
#include <charconv>

#include "bosses/boss_cast.h"
#include "core/fighter_stats.h"
#include "core/level_data.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace cd {

StoryChain::StoryChain(const BossLevelData* first, const IBossCast& cast) : cast_(cast) {
    for (const BossLevelData* level = first; level; level = level->nextLevelData) {
        if (std::find(levels_.begin(), levels_.end(), level) != levels_.end()) {
            eng::Log::Error("story chain: \"" + levels_.back()->bossName + "\" leads back to \"" +
                            level->bossName + "\"; the chain ends at \"" +
                            levels_.back()->bossName + "\"");
            break;
        }
        // A level without a boss is still added, so the numbers of the levels after it do not
        // shift.
        if (!cast.StatsOf(level->bossInst))
            eng::Log::Error("story chain: level " + std::to_string(levels_.size() + 1) + " (\"" +
                            level->bossName + "\") has no boss; it stays locked");
        levels_.push_back(level);
    }
}

// Only 1 counts as set. Anything but 0 or 1 is a damaged store, worth a line in the log.
bool StoryChain::Flag(int index, bool defeated) const {
    if (index < 0 || index >= Count()) return false;
    const FighterStats* stats = cast_.StatsOf(levels_[index]->bossInst);
    if (!stats) return false;
    const std::string key = defeated ? stats->DefeatKey() : stats->UnlockKey();
    // A key that was never stored reads as this fallback, 0 or 1, so a fresh store gives no
    // warning.
    const int fallback = defeated ? 0 : (stats->defaultUnlock ? 1 : 0);
    const int stored = eng::Settings::Instance().GetInt(key, fallback);
    // The insert comes last in the condition, so a key is remembered only once its value has
    // proved bad.
    if (stored != 0 && stored != 1 && warnedKeys_.insert(key).second)
        eng::Log::Warning("stored flag \"" + key + "\" is " + std::to_string(stored) +
                          ", not 0 or 1; read as not set");
    return defeated ? stats->IsDefeated() : stats->IsUnlocked();
}

bool StoryChain::IsUnlocked(int index) const {
    return Flag(index, false);
}

bool StoryChain::IsDefeated(int index) const {
    return Flag(index, true);
}

std::string StoryChain::DisplayName(int index) const {
    // IsUnlocked is false for an index out of range, so the vector is read only with a valid one.
    return IsUnlocked(index) ? levels_[index]->bossName : "????";
}

int StoryChain::CurrentIndex() const {
    for (int i = 0; i < Count(); ++i)
        if (IsUnlocked(i) && !IsDefeated(i)) return i;
    // An empty chain gives 0 too, so 0 alone does not prove that a level exists.
    return 0;
}

// With three levels, 2 + 1 gives 3 and lands on 0, while 0 - 1 gives -1 and lands on 2. An empty
// chain gives 0 either way.
int StoryChain::Switch(int index, int direction) const {
    const int next = index + direction;
    if (next > Count() - 1) return 0;
    if (next < 0) return std::max(Count() - 1, 0);
    return next;
}

int StoryChain::Find(const std::string& nameOrNumber) const {
    for (int i = 0; i < Count(); ++i)
        if (levels_[i]->bossName == nameOrNumber) return i;
    int number = 0;
    const char* end = nameOrNumber.data() + nameOrNumber.size();
    auto [ptr, ec] = std::from_chars(nameOrNumber.data(), end, number);
    // The whole text must be the number: "2" gives index 1, but "2x" stops before the end and
    // gives -1.
    if (ec == std::errc() && ptr == end && number >= 1 && number <= Count()) return number - 1;
    return -1;
}

}  // namespace cd
