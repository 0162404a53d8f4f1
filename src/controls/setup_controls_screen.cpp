/*
 * Opens and closes the controls screen by switching its content on and off in answer to button
 * clicks; OnCancel closes it through the same makeOff as the exit button.
 */
#include "controls/setup_controls_screen.h"

#include "core/analytics.h"
#include "platform/graphics/ui/ui_focus.h"

namespace cd {

void SetupControlsScreen::OnEnable() {
    for (eng::Event<>* enter : enterClickEvents)
        if (enter) Listen(*enter, [this] { makeOn(); });
    if (exitClickEvent) Listen(*exitClickEvent, [this] { makeOff(); });
}

void SetupControlsScreen::makeOn() {
    Analytics::Custom("open_setup_controls");
    if (contentTr) contentTr->SetActive(true);
    // Focus is set after the content is active, so it lands on a button that is already showing.
    if (exitFocus) eng::UIFocus::Set(exitFocus);
}

void SetupControlsScreen::makeOff() {
    if (contentTr) contentTr->SetActive(false);
}

}  // namespace cd
