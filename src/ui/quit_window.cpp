/*
 * Closes the game through the runtime's quit hook, at once from a button, or offers a window that
 * can only be asked for where that hook is set.
 */
#include "ui/quit_window.h"

#include "platform/graphics/ui/ui_focus.h"
#include "platform/runtime.h"

namespace cd {

bool CanQuitGame() {
    return static_cast<bool>(eng::Runtime::Current().quit);
}

void QuitGame() {
    if (CanQuitGame()) eng::Runtime::Current().quit();
}

void QuitButton::OnEnable() {
    ClickButton::OnEnable();
    Listen(clickEvent, [] { QuitGame(); });
}

void QuitWindow::OnCreate() {
    AnimatedWindow::OnCreate();
    HideContent();
}

void QuitWindow::OnEnable() {
    AnimatedWindow::OnEnable();
    if (stayButton) Listen(stayButton->clickEvent, [this] { PlayClose(); });
}

void QuitWindow::Ask() {
    // Asking again while the window is shown must not move the focus back.
    if (!CanQuitGame() || IsShown()) return;
    ShowContent();
    if (stayButton) eng::UIFocus::Set(stayButton->GetComponent<eng::UIFocusable>());
}

void QuitWindow::OnCancel() {
    if (IsShown()) PlayClose();
}

}  // namespace cd
