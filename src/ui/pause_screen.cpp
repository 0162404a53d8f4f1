/*
 * Opens and closes the pause window from its buttons, the cancel key, a pad's Start and the loss
 * of focus. All but the buttons themselves go through ON_CLICK of the enter or exit button, whose
 * events come back to the handlers here. Once the match finishes, matchOver_ stays set and these
 * indirect ways no longer pause.
 */
#include "ui/pause_screen.h"

#include "core/match_setup.h"
#include "core/scene_names.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/input/devices.h"
#include "platform/links.h"
#include "platform/runtime.h"
#include "ui/animated_ui_screen.h"
#include "ui/menu_buttons.h"

namespace cd {

void PauseScreen::OnStart() {
    HideContent();
}

void PauseScreen::DeclareLinks(eng::Links& links) const {
    AnimatedWindow::DeclareLinks(links);
    links.Need("matchSetup", matchSetup);
    links.Need("firstFocus", firstFocus);
    links.Need("enterButton", enterButton);
    links.Need("exitButton", exitButton);
    links.Need("quickReplayButton", quickReplayButton);
    links.Need("quitButton", quitButton);
}

void PauseScreen::OnEnable() {
    AnimatedWindow::OnEnable();
    if (enterButton) Listen(enterButton->clickEvent, [this] { onEnterButtonClick(); });
    if (exitButton) Listen(exitButton->clickEvent, [this] { onExitButtonClick(); });
    if (quickReplayButton)
        Listen(quickReplayButton->clickEvent, [this] { OnQuickReplayButtonClick(); });
    if (quitButton) Listen(quitButton->clickEvent, [this] { OnPauseQuitToMainMenuButtonClick(); });
    Listen(eng::Devices::focusLostEvent, [this] {
        // This only pauses: calling Toggle here would resume a match that was already paused when
        // the focus went.
        if (!IsShown() && !matchOver_ && enterButton) enterButton->ON_CLICK();
    });
    if (matchSetup)
        Listen(matchSetup->matchFinishedEvent, [this] {
            // The flag stops the keys and the focus listener, which press the button from code;
            // hiding the button takes it off the screen.
            matchOver_ = true;
            if (enterButton) enterButton->entity().SetActive(false);
        });
}

void PauseScreen::OnFrame() {
    for (int pad = 0; pad < eng::Gamepads::Count(); ++pad)
        if (eng::Gamepads::WasPressed(pad, eng::GamepadButton::Start)) Toggle();
}

void PauseScreen::OnCancel() {
    Toggle();
}

void PauseScreen::Toggle() {
    if (matchOver_) return;  // the result screen has the match's end
    if (IsShown()) {
        if (exitButton) exitButton->ON_CLICK();
    } else if (enterButton) {
        enterButton->ON_CLICK();
    }
}

void PauseScreen::onEnterButtonClick() {
    makeOn();
}

void PauseScreen::onExitButtonClick() {
    if (animationScreen) animationScreen->Close();
}

void PauseScreen::OnQuickReplayButtonClick() {
    if (matchSetup) eng::Runtime::Current().LoadScene(matchSetup->SceneName());
}

void PauseScreen::OnPauseQuitToMainMenuButtonClick() {
    eng::Runtime::Current().LoadScene(scenes::kMainMenu);
}

void PauseScreen::makeOn() {
    // The content is shown first, so the focus goes to a button already on view.
    ShowContent();
    if (firstFocus) eng::UIFocus::Set(firstFocus);
}

void PauseScreen::HideContent() {
    // OnStart comes through here too, so the match begins with nothing focused.
    AnimatedWindow::HideContent();
    eng::UIFocus::Clear();
}

}  // namespace cd
