/*
 * Ties a window's content to its animation. PlayClose starts the closing, and the screen's
 * closedEvent then calls HideContent; without a screen PlayClose calls it directly.
 */
#include "ui/animated_window.h"

#include "ui/animated_ui_screen.h"

namespace cd {

void AnimatedWindow::OnCreate() {
    // A screen linked beforehand is kept.
    if (!animationScreen) animationScreen = GetComponent<AnimatedUIScreen>();
}

void AnimatedWindow::OnEnable() {
    // HideContent is virtual, so a window's override runs here too.
    if (animationScreen) Listen(animationScreen->closedEvent, [this] { HideContent(); });
}

void AnimatedWindow::ShowContent() {
    if (contentTr) contentTr->SetActive(true);
    if (animationScreen) animationScreen->Open();
}

void AnimatedWindow::PlayClose() {
    if (animationScreen)
        animationScreen->Close();
    else
        HideContent();
}

void AnimatedWindow::HideContent() {
    if (contentTr) contentTr->SetActive(false);
}

}  // namespace cd
