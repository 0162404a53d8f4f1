/*
 * Starts on the first arena and writes each choice straight into the match setup, along with its
 * picture and position.
 */
#include "ui/level_selector.h"

#include <string>

#include "core/match_setup.h"
#include "platform/log.h"

namespace cd {

void LevelSelector::OnStart() {
    if (levels.empty()) {
        eng::Log::Error("arena picker: the arena list is empty; the match keeps its arena");
        return;
    }
    Show(0);
}

void LevelSelector::Show(int at) {
    const int count = static_cast<int>(levels.size());
    if (count == 0) return;
    // Remainders keep their sign in C++: with 3 arenas, -1 gives -1, then 2; 3 gives 0.
    index = (at % count + count) % count;
    if (matchSetup) matchSetup->vsLevelInst = levels[index].levelInst;
    if (levelIconImg) levelIconImg->sprite = levels[index].icon;
    if (positionText)
        positionText->text = std::to_string(index + 1) + " / " + std::to_string(count);
}

}  // namespace cd
