/*
 * Lets the player give an action a new key or pad button. A click on a slot calls Wait, which
 * suspends the focus and subscribes to both devices; the first press that counts goes to Take,
 * which ends the wait and then cancels or passes the control to InputBindings. Refresh rewrites
 * the caps from the current bindings and Say reports the result. waiting_ holds the slot's index
 * and is set just while a wait runs, so StopWaiting does nothing at other times.
 */
#include "content/screens/rebinding_panel.h"

#include "input/key_caps.h"
#include "localisation/languages.h"
#include "localisation/localization_system.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/input/devices.h"

namespace cd {
namespace {

// The player's language's text for the key, with {0}, {1}... filled in; the English
// `fallback` when the table has none.
std::string Localised(const std::string& key, std::string fallback,
                      std::initializer_list<std::string> values = {}) {
    std::string text = LocalizationSystem::GetLocalisedValue(key);
    if (text.empty()) text = std::move(fallback);
    // Value 0 replaces the first {0}, value 1 the first {1}; a mark the translation lacks is
    // passed over.
    int i = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(i++) + "}";
        if (auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace

void RebindingPanel::DeclareLinks(eng::Links& links) const {
    links.Need("resetButton", resetButton);
    links.Need("statusText", statusText);
    for (const Slot& slot : slots) {
        links.Need("slots.button", slot.button);
        links.Need("slots.cap", slot.cap);
    }
}

void RebindingPanel::OnEnable() {
    Refresh();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].button) Listen(slots[i].button->clickEvent, [this, i] { Wait(i); });
    if (resetButton)
        Listen(resetButton->clickEvent, [this] {
            StopWaiting();
            InputBindings::ResetToDefaults();
            Refresh();
            Say(Localised("rebind_reset_done", "Every control is back to its default"));
        });
}

void RebindingPanel::OnDisable() {
    // Closing the panel in mid-wait must give the focus back.
    StopWaiting();
}

void RebindingPanel::Refresh() {
    for (const Slot& slot : slots)
        if (slot.cap) slot.cap->text = CapText(InputBindings::Current(slot.device, slot.action));
}

void RebindingPanel::Wait(std::size_t slot) {
    // Ends an earlier wait, so its subscriptions and its hold on the focus do not linger.
    StopWaiting();
    waiting_ = slot;
    const Slot& s = slots[slot];
    if (s.cap) s.cap->text = "…";
    // The focus takes no keys until the control comes, so an arrow or Enter can be bound too.
    eng::UIFocus::Suspend(true);
    // The wait takes the slot's device; the other one's cancel (Escape, Start) still works, so
    // nobody is left waiting with the wrong device in hand.
    const bool keys = s.device == BindingDevice::Keyboard;
    Say(keys ? Localised("rebind_press_key", "Press a key for {0}. Esc cancels.", {NameOf(s)})
             : Localised("rebind_press_button", "Press a pad button for {0}. Start cancels.",
                         {NameOf(s)}));
    keySub_ = eng::Devices::keyEvent.Subscribe([this, keys](eng::Key key, bool down) {
        // For a pad slot only Escape gets through, which Take reads as cancel.
        if (down && (keys || key == eng::Key::Escape)) Take(eng::InputBinding::OfKey(key));
    });
    // Any pad answers, so one pad alone sets up both.
    padSub_ = eng::Devices::padButtonEvent.Subscribe(
        [this, keys](int, eng::GamepadButton button, bool down) {
            if (down && (!keys || button == eng::GamepadButton::Start))
                Take(eng::InputBinding::OfButton(button));
        });
}

void RebindingPanel::Take(const eng::InputBinding& control) {
    if (!waiting_) return;
    // Read before StopWaiting, which clears waiting_.
    const Slot slot = slots[*waiting_];
    StopWaiting();
    // Judged by the device of the press, not the slot's: Start cancels a key slot too.
    const bool cancel = control.device == eng::InputBinding::Device::Keyboard
                            ? control.key == eng::Key::Escape
                            : control.button == eng::GamepadButton::Start;
    if (cancel) {
        Refresh();
        Say("");
        return;
    }
    using Outcome = InputBindings::Rebinding::Outcome;
    const InputBindings::Rebinding done = InputBindings::Rebind(slot.device, slot.action, control);
    // All caps are redrawn, as a swap changes a second slot and a refused control must give way to
    // the old one.
    Refresh();
    const std::string cap = CapText(control);
    switch (done.outcome) {
        case Outcome::Bound:
        case Outcome::Unchanged:
            Say(NameOf(slot) + ": " + cap);
            break;
        case Outcome::Swapped:
            // The four values are the slot, its new control, the action that lost it and what that
            // action got instead.
            Say(Localised("rebind_swapped", "{0}: {1}. {2} took {3} in exchange.",
                          {NameOf(slot), cap, NameOf(slot.device, done.swappedAction),
                           CapText(done.swappedTo)}));
            break;
        case Outcome::Reserved:
            Say(Localised("rebind_reserved", "{0} is kept for pausing and the menus.", {cap}));
            break;
    }
}

void RebindingPanel::StopWaiting() {
    // Without this check, a call with no wait running would lift a suspension of the focus that
    // something else had set.
    if (!waiting_) return;
    waiting_.reset();
    keySub_.Reset();
    padSub_.Reset();
    eng::UIFocus::Suspend(false);
}

void RebindingPanel::Say(const std::string& text) {
    if (!statusText) return;
    statusText->text = text;
    // The script is set with each text, so the label follows a change of language.
    statusText->style.script = CurrentScript();
}

std::string RebindingPanel::NameOf(const Slot& slot) {
    return Localised(slot.deviceName.key, slot.deviceName.fallback) + ": " +
           Localised(slot.actionName.key, slot.actionName.fallback);
}

std::string RebindingPanel::NameOf(BindingDevice device, const std::string& action) const {
    for (const Slot& slot : slots)
        if (slot.device == device && slot.action == action) return NameOf(slot);
    // No slot here has that action, so its raw name is shown.
    return action;
}

}  // namespace cd
