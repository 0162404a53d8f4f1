/*
 * Colours a story dot by its unlock state and hands the current dot's position to the pointer
 * through a shared variable, written at creation and read every frame.
 */
#include "story/level_dot.h"

#include "bosses/story_chain.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_rect.h"

namespace cd {

void LevelDot::OnCreate() {
    rect = GetComponent<eng::UIRect>();
    if (!story) return;
    const bool unlocked = story->IsUnlocked(levelIndex);
    if (fillerImage) fillerImage->color = unlocked ? eng::Color::White() : eng::Color::Black();
    // If several dots are unlocked but unbeaten, the last one created wins.
    if (unlocked && !story->IsDefeated(levelIndex) && currDotPosRef && rect)
        currDotPosRef->value = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
}

void CurrentLevelDotPointer::OnCreate() {
    rect = GetComponent<eng::UIRect>();
}

void CurrentLevelDotPointer::OnFrame() {
    if (rect && currLevelDotPosRef)
        rect->anchoredPosition = {currLevelDotPosRef->value.x, currLevelDotPosRef->value.y};
}

}  // namespace cd
