#pragma once
// The rating prompt, offered when the menu opens after a win on one chosen story level: a
// thumbs up sends the player to the game's store page, a thumbs down or the close button just
// close it. Nothing remembers the answer, so every such win offers it again.
#include <string>

#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "ui/animated_window.h"
#include "ui/click_button.h"

namespace cd {

struct BossLevelData;
struct MatchSetup;

class RateCloseButton : public ClickButton {};
class RateThumbUpButton : public ClickButton {};
class RateThumbDownButton : public ClickButton {};

class RateScreen : public AnimatedWindow, public eng::ICancelHandler {
  public:
    RateScreen();

    std::string storeUrl;  // the build's store page unless the scene names another
    MatchSetup* matchSetup = nullptr;
    const BossLevelData* showAfterLevelDefeated = nullptr;
    RateCloseButton* closeButton = nullptr;
    RateThumbUpButton* thumbUpButton = nullptr;
    RateThumbDownButton* thumbDownButton = nullptr;
    eng::Entity* pageNotice = nullptr;  // shown when the store page cannot be opened
    void DeclareLinks(eng::Links& links) const override;

    void ON_CLOSE_BUTTON_CLICK();
    void ON_THUMB_UP_BUTTON_CLICK();
    void ON_THUMB_DOWN_BUTTON_CLICK();

    void OnCancel() override { ON_CLOSE_BUTTON_CLICK(); }
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

  private:
    // Decided as it is first enabled, before the menu's story set-up puts its own level into
    // the match setup; offered on the first frame.
    bool decided_ = false;
    bool offer_ = false;
};

}  // namespace cd
