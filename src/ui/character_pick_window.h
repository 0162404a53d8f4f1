#pragma once
// The window in which a side picks its fighter: every fighter as an item, the chosen one
// marked, its health and damage as icon rows. A pick writes the side's fighter reference and
// the window stays open; its close button, Escape or the pad's east button close it.
#include <vector>

#include "core/variables.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace cd {

class CharPickButton;
class CharSelectItem;
class StatInfoUI;

class CharacterPickWindow : public AnimatedWindow, public eng::ICancelHandler {
  public:
    StatInfoUI* healthInfoUI = nullptr;
    StatInfoUI* damageInfoUI = nullptr;
    std::vector<CharSelectItem*> charItems;  // found under the window on creation
    CharSelectItem* currentItem = nullptr;
    FighterVariable* fighterSpawnRef = nullptr;
    std::vector<CharPickButton*> pickButtons;  // every side's: each opens the window on its side

    void DeclareLinks(eng::Links& links) const override;

    void Init(FighterVariable* spawnRef);
    void ON_CLOSE_BTN();
    void OnCancel() override;
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void OnCharItemSelected(CharSelectItem& item);
    void ShowStats();
    void Open();
};

}  // namespace cd
