/*
 * Turns key and pad-button events into started, performed and canceled events of named actions.
 * Each InputActions subscribes to the device events and passes them to its State, which offers
 * them to every action; the action records which physical controls hold it and raises events only
 * when the first goes down or the last goes up. Presses need an enabled map, a matching binding
 * and an accepted pad, while releases are matched only against what is held. The State is shared
 * with the callbacks, so it outlives an owner destroyed from inside a handler until the dispatch
 * ends.
 */
#include "platform/input/input_actions.h"

#include <algorithm>

#include "platform/input/devices.h"
#include "platform/time.h"

namespace eng {

// --- InputAction

bool InputAction::enabled() const {
    return map_->enabled();
}
bool InputAction::WasPressedThisFrame() const {
    return pressedFrame_ == Time::frameCount;
}
bool InputAction::WasReleasedThisFrame() const {
    return releasedFrame_ == Time::frameCount;
}

void InputAction::SetBindings(std::vector<InputBinding> bindings) {
    // Canceling before the swap means that canceled handlers still see the old bindings.
    CancelAll();
    bindings_ = std::move(bindings);
}

// With X and South both bound, X down starts the action, South down is only recorded, X up changes
// nothing visible and South up cancels. The source is recorded before any event, so IsPressed is
// already true in the handlers.
void InputAction::Press(const Source& s, int padIndex) {
    if (std::find(held_.begin(), held_.end(), s) != held_.end()) return;
    held_.push_back(s);
    if (held_.size() > 1) return;  // already held through another control
    pressedFrame_ = Time::frameCount;
    ActionContext ctx{this, ActionPhase::Started, s.binding, padIndex};
    startedEvent.Raise(ctx);
    ctx.phase = ActionPhase::Performed;
    performedEvent.Raise(ctx);
}

void InputAction::Release(const Source& s, int padIndex) {
    auto it = std::find(held_.begin(), held_.end(), s);
    // A control that did not start this action is ignored here, which lets callers offer each
    // release to every action unchecked.
    if (it == held_.end()) return;
    held_.erase(it);
    if (!held_.empty()) return;
    releasedFrame_ = Time::frameCount;
    canceledEvent.Raise(ActionContext{this, ActionPhase::Canceled, s.binding, padIndex});
}

void InputAction::CancelAll() {
    if (held_.empty()) return;
    // Copied before the list is cleared, so the event can name the most recent control. Clearing
    // before raising makes IsPressed false in the handler and a nested cancel a no-op.
    Source last = held_.back();
    held_.clear();
    releasedFrame_ = Time::frameCount;
    canceledEvent.Raise(ActionContext{this, ActionPhase::Canceled, last.binding,
                                      Gamepads::IndexOf(last.padDeviceId)});
}

// --- InputActionMap

void InputActionMap::Disable() {
    // The flag goes down first, so canceled handlers already find the map disabled.
    enabled_ = false;
    for (auto& a : actions_) a->CancelAll();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (auto& a : actions_)
        if (a->name() == name) return a.get();
    return nullptr;
}

// --- InputActions

struct InputActions::State {
    std::string name;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    int gamepad = kAnyGamepad;
    bool disposed = false;
    Subscription keys, pads;

    // Maps and actions are fixed once built, so indices stay valid while handlers run; a
    // handler may disable a map (checked per action) or dispose of the copy (checked too).
    template <class Fn>
    void ForEachAction(Fn&& fn) {
        for (std::size_t m = 0; m < maps.size() && !disposed; ++m)
            for (std::size_t a = 0; a < maps[m]->actions_.size() && !disposed; ++a)
                fn(*maps[m], *maps[m]->actions_[a]);
    }

    void OnKey(Key key, bool down) {
        const InputAction::Source source{InputBinding::OfKey(key), -1};
        ForEachAction([&](InputActionMap& map, InputAction& action) {
            if (down) {
                if (map.enabled() && Binds(action, source.binding)) action.Press(source, -1);
            } else {
                // Not tied to the map being enabled or the key still being bound, so whatever a
                // key started, its release can end.
                action.Release(source, -1);
            }
        });
    }

    void OnPadButton(int index, GamepadButton button, bool down) {
        // The source holds the device id, not the index, because indices shift. A button pressed
        // on the pad at index 1 may be released at index 0 after an earlier pad went away, and
        // still matches.
        const InputAction::Source source{InputBinding::OfButton(button), Gamepads::DeviceId(index)};
        ForEachAction([&](InputActionMap& map, InputAction& action) {
            if (down) {
                if (map.enabled() && Accepts(index) && Binds(action, source.binding))
                    action.Press(source, index);
            } else {
                // Whatever the pad's index is now: a release always ends what it started.
                action.Release(source, index);
            }
        });
    }

    bool Accepts(int padIndex) const { return gamepad == kAnyGamepad || gamepad == padIndex; }
    static bool Binds(const InputAction& action, const InputBinding& b) {
        return std::find(action.bindings().begin(), action.bindings().end(), b) !=
               action.bindings().end();
    }
};

InputActions::InputActions(const InputActionAsset& asset) : state_(std::make_shared<State>()) {
    state_->name = asset.name;
    for (const auto& mapDesc : asset.maps) {
        auto map = std::make_unique<InputActionMap>();
        map->name_ = mapDesc.name;
        for (const auto& actionDesc : mapDesc.actions) {
            auto action = std::make_unique<InputAction>();
            action->name_ = actionDesc.name;
            // The map lives on the heap behind a unique_ptr, so this raw pointer stays valid when
            // the map is moved into the list below.
            action->map_ = map.get();
            action->bindings_ = actionDesc.bindings;
            map->actions_.push_back(std::move(action));
        }
        state_->maps.push_back(std::move(map));
    }
    // The callbacks share the state, so a handler that disposes of this copy (or destroys
    // its owner) does not pull the state away from under the dispatch loop.
    std::shared_ptr<State> s = state_;
    // Each callback owns a share of the state, which in turn holds the subscription; Dispose
    // breaks that circle by resetting both subscriptions.
    state_->keys = Devices::keyEvent.Subscribe([s](Key k, bool down) {
        if (!s->disposed) s->OnKey(k, down);
    });
    state_->pads = Devices::padButtonEvent.Subscribe([s](int i, GamepadButton b, bool down) {
        if (!s->disposed) s->OnPadButton(i, b, down);
    });
}

InputActions::~InputActions() {
    Dispose();
}
InputActions::InputActions(InputActions&&) noexcept = default;
InputActions& InputActions::operator=(InputActions&& o) noexcept {
    if (this != &o) {
        // Ends this copy's own held actions and subscriptions before taking over the other's
        // state. The source is left with a null state, which Dispose and disposed() check for.
        Dispose();
        state_ = std::move(o.state_);
    }
    return *this;
}

const std::string& InputActions::name() const {
    return state_->name;
}

InputActionMap* InputActions::FindMap(std::string_view name) const {
    for (auto& m : state_->maps)
        if (m->name() == name) return m.get();
    return nullptr;
}

// With a slash, only the named map is searched; a bare name goes through the maps in asset order
// and the first match wins.
InputAction* InputActions::FindAction(std::string_view name) const {
    auto slash = name.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindMap(name.substr(0, slash));
        return map ? map->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (auto& m : state_->maps)
        if (InputAction* a = m->FindAction(name)) return a;
    return nullptr;
}

const std::vector<std::unique_ptr<InputActionMap>>& InputActions::maps() const {
    return state_->maps;
}

void InputActions::Enable() {
    for (auto& m : state_->maps) m->Enable();
}

void InputActions::Disable() {
    // Canceled handlers may destroy this object, so the loop works on its own share of the state
    // and not on the member.
    std::shared_ptr<State> keep = state_;
    for (std::size_t i = 0; i < keep->maps.size(); ++i) keep->maps[i]->Disable();
}

void InputActions::SetGamepad(int index) {
    State& s = *state_;
    s.gamepad = index < 0 ? kAnyGamepad : index;
    // Presses held through a pad that no longer drives this copy end now.
    s.ForEachAction([&](InputActionMap&, InputAction& action) {
        // A copy, because Release erases from held_ while this loop runs.
        std::vector<InputAction::Source> held = action.held_;
        for (const auto& src : held) {
            int padIndex = Gamepads::IndexOf(src.padDeviceId);
            // Keys carry device id -1 and are left alone. An action held by both a key and a
            // refused pad loses only the pad's hold and stays pressed.
            if (src.padDeviceId >= 0 && !s.Accepts(padIndex)) action.Release(src, padIndex);
        }
    });
}

int InputActions::gamepad() const {
    return state_->gamepad;
}

void InputActions::Dispose() {
    if (!state_ || state_->disposed) return;
    std::shared_ptr<State> keep = state_;
    // Maps are disabled before the flag is set, so held actions raise their canceled events while
    // disposed() is still false. The local share keeps the state alive if a handler destroys the
    // owner.
    for (std::size_t i = 0; i < keep->maps.size(); ++i) keep->maps[i]->Disable();
    keep->disposed = true;
    keep->keys.Reset();
    keep->pads.Reset();
}

bool InputActions::disposed() const {
    return !state_ || state_->disposed;
}

}  // namespace eng
