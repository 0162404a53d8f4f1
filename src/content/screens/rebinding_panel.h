#pragma once
// The controls screen's behaviour: a button per rebindable control, pressed to take the next
// key (or pad button) as that control's new binding. Escape, or the pad's Start, cancels the
// wait. While it waits the menu focus takes no keys, so the key pressed is the one bound. A
// line under the buttons says what happened: bound, swapped with another action, or refused.
#include <optional>
#include <string>
#include <vector>

#include "input/input_bindings.h"
#include "platform/component.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/links.h"

namespace cd {

class RebindingPanel : public eng::Component {
  public:
    // A text of the localisation table, and the English one until it is found.
    struct Text {
        std::string key, fallback;
    };
    struct Slot {
        BindingDevice device = BindingDevice::Keyboard;
        std::string action;  // an action of the device's map ("Jump Left", "Jump")
        // How the screen names it, in the current language: "Left keys: Jump".
        Text deviceName, actionName;
        eng::UIButton* button = nullptr;
        eng::UILabel* cap = nullptr;  // the button's caption: the bound key or button
    };
    std::vector<Slot> slots;
    eng::UIButton* resetButton = nullptr;
    eng::UILabel* statusText = nullptr;
    void DeclareLinks(eng::Links& links) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Every cap from the bindings.
    void Refresh();
    void Wait(std::size_t slot);
    void Take(const eng::InputBinding& control);
    void StopWaiting();
    void Say(const std::string& text);
    std::string NameOf(BindingDevice device, const std::string& action) const;
    static std::string NameOf(const Slot& slot);

    std::optional<std::size_t> waiting_;  // the slot waiting for its control
    eng::Subscription keySub_, padSub_;
};

}  // namespace cd
