#include "core/fighter_stats.h"

#include "platform/settings.h"

namespace cd {

// Only 1 counts as set; anything else stored there reads as false.
bool FighterStats::IsUnlocked() const {
    return eng::Settings::Instance().GetInt(UnlockKey(), defaultUnlock ? 1 : 0) == 1;
}

bool FighterStats::IsDefeated() const {
    return eng::Settings::Instance().GetInt(DefeatKey(), 0) == 1;
}

void FighterStats::Unlock() const {
    eng::Settings::Instance().SetInt(UnlockKey(), 1);
}

void FighterStats::Defeat() const {
    eng::Settings::Instance().SetInt(DefeatKey(), 1);
}

}  // namespace cd
