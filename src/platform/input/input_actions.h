#pragma once
// A live copy of an input-action description (action_asset.h). Each owner builds its own
// copy; its maps start disabled and are enabled and disabled per copy, so enabling a map in
// one copy leaves every other copy alone.
//
// Every action is a button: "started" (then "performed") when a bound control goes down,
// "canceled" when the last bound control that holds it goes up. An action that is held when
// its map is disabled, its copy disposed, or its pad unplugged is canceled then, so no input
// stays stuck. Handlers run during the frame's input phase, on the main thread; they may
// enable or disable maps, or dispose of the copy, from inside a callback.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/input/action_asset.h"

namespace eng {

class InputAction;
class InputActionMap;

enum class ActionPhase : std::uint8_t { Started, Performed, Canceled };

struct ActionContext {
    InputAction* action = nullptr;
    ActionPhase phase = ActionPhase::Started;
    InputBinding binding;  // the control that caused the change (for Canceled: the last one)
    int padIndex = -1;     // the pad's index for a gamepad control, else -1
};

class InputAction {
  public:
    const std::string& name() const { return name_; }
    InputActionMap& map() const { return *map_; }
    bool enabled() const;  // its map is enabled

    bool IsPressed() const { return !held_.empty(); }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;

    const std::vector<InputBinding>& bindings() const { return bindings_; }
    // Rebinding at run time: a held action is canceled first.
    void SetBindings(std::vector<InputBinding> bindings);

    Event<const ActionContext&> startedEvent;
    Event<const ActionContext&> performedEvent;
    Event<const ActionContext&> canceledEvent;

  private:
    friend class InputActions;
    friend class InputActionMap;
    struct Source {
        InputBinding binding;
        int padDeviceId;  // -1 for keys
        bool operator==(const Source&) const = default;
    };
    void Press(const Source& s, int padIndex);
    void Release(const Source& s, int padIndex);
    void CancelAll();

    std::string name_;
    InputActionMap* map_ = nullptr;
    std::vector<InputBinding> bindings_;
    std::vector<Source> held_;
    long pressedFrame_ = -1, releasedFrame_ = -1;
};

class InputActionMap {
  public:
    const std::string& name() const { return name_; }
    bool enabled() const { return enabled_; }
    void Enable() { enabled_ = true; }
    // Cancels the actions that are held.
    void Disable();
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

  private:
    friend class InputActions;
    std::string name_;
    bool enabled_ = false;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

class InputActions {
  public:
    static constexpr int kAnyGamepad = -1;

    explicit InputActions(const InputActionAsset& asset);
    ~InputActions();
    InputActions(InputActions&&) noexcept;
    InputActions& operator=(InputActions&&) noexcept;

    const std::string& name() const;
    // Null when there is no such map or action (the caller decides whether that is an error).
    InputActionMap* FindMap(std::string_view name) const;
    // "Map/Action", or just "Action" for the first action of that name in any map.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputActionMap>>& maps() const;

    void Enable();   // every map
    void Disable();  // every map; held actions are canceled

    // Which pad drives the gamepad bindings of this copy: a pad index (0 = the pad connected
    // longest, whichever that is now) or kAnyGamepad. Presses of other pads are ignored.
    void SetGamepad(int index);
    int gamepad() const;

    // Cancels held actions and stops listening to devices; maps and actions stay readable.
    // The destructor does it too.
    void Dispose();
    bool disposed() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace eng
