#pragma once
// A window opened and closed by two buttons of its own (the settings, the credits): it starts
// hidden, shows its content on the open button, and hides it once the close animation has
// played. Escape and the pad's east button press its close button.
#include "platform/component.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "ui/animated_ui_screen.h"

namespace cd {

template <class OpenButton, class CloseButton>
class ButtonWindow : public eng::Component, public eng::ICancelHandler {
  public:
    eng::Entity* contentTr = nullptr;
    AnimatedUIScreen* animationScreen = nullptr;  // its own entity's when left null

    bool IsShown() const { return contentTr && contentTr->activeSelf(); }
    void OnCancel() override {
        if (IsShown()) CloseButton::clickEvent.Raise();
    }
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnCreate() override {
        if (!animationScreen) animationScreen = GetComponent<AnimatedUIScreen>();
        TurnOff();
    }
    void OnEnable() override {
        if (animationScreen) Listen(animationScreen->closedEvent, [this] { TurnOff(); });
        Listen(OpenButton::clickEvent, [this] { OnOpen(); });
        Listen(CloseButton::clickEvent, [this] { OnClose(); });
    }

  private:
    void OnOpen() { TurnOn(); }
    void OnClose() {
        if (animationScreen)
            animationScreen->Close();
        else
            TurnOff();
    }
    void TurnOn() {
        if (contentTr) contentTr->SetActive(true);
        if (animationScreen) animationScreen->Open();
    }
    void TurnOff() {
        if (contentTr) contentTr->SetActive(false);
    }
};

}  // namespace cd
