#pragma once
// The window in which a side picks its fighter: every fighter as an item, the chosen one
// marked, its health and damage as icon rows. A pick writes the side's fighter reference and
// the window stays open; its close button, Escape or the pad's east button close it.
#include <vector>

#include "core/variables.h"
#include "platform/component.h"
#include "platform/graphics/ui/ui_focusable.h"

namespace cd {

class AnimatedUIScreen;
class CharSelectItem;
class StatInfoUI;

class CharacterPickWindow : public eng::Component, public eng::ICancelHandler {
  public:
    eng::Entity* contentTr = nullptr;
    StatInfoUI* healthInfoUI = nullptr;
    StatInfoUI* damageInfoUI = nullptr;
    std::vector<CharSelectItem*> charItems;  // found under the window on creation
    CharSelectItem* currentItem = nullptr;
    FighterVariable* fighterSpawnRef = nullptr;
    AnimatedUIScreen* animationScreen = nullptr;  // its own entity's when left null

    void Init(FighterVariable* spawnRef);
    void ON_CLOSE_BTN();
    void OnCancel() override;
    bool WantsCancel() const override { return IsShown(); }
    bool IsShown() const { return contentTr && contentTr->activeSelf(); }

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void OnCharItemSelected(CharSelectItem& item);
    void ShowStats();
    void Open();
    void Close();
};

}  // namespace cd
