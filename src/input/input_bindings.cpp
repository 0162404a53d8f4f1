/*
 * Layers stored controls over the packaged action maps. Settings hold one integer per device and
 * action, and Load reads and validates them afresh for each query, so there is no cache to keep in
 * step. Rebind writes through Store, which removes an entry that equals its default. ForSide turns
 * the result into substitutions applied to a copy of the description.
 */
#include "input/input_bindings.h"

#include <algorithm>
#include <map>

#include "input/player_input_actions.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace cd {

using eng::InputBinding;

BindingDevice PadOf(Side side) {
    return side == Side::left ? BindingDevice::FirstPad : BindingDevice::SecondPad;
}

namespace InputBindings {
namespace {

bool IsKeyboard(BindingDevice device) {
    return device == BindingDevice::Keyboard;
}

// Both pads collapse into one kind: they share a map and differ only in their stored keys.
InputBinding::Device KindOf(BindingDevice device) {
    return IsKeyboard(device) ? InputBinding::Device::Keyboard : InputBinding::Device::Gamepad;
}

// These names are part of the stored setting keys, so changing one orphans the bindings already
// saved under it.
const char* DeviceName(BindingDevice device) {
    switch (device) {
        case BindingDevice::Keyboard:
            return "keyboard";
        case BindingDevice::FirstPad:
            return "pad1";
        case BindingDevice::SecondPad:
            return "pad2";
    }
    return "";
}

const eng::InputActionMapDesc& MapOf(BindingDevice device) {
    const char* name =
        IsKeyboard(device) ? "Fighter Controls Keyboard" : "Fighter Controls Gamepad";
    for (const auto& map : PlayerInputActions::Description().maps)
        if (map.name == name) return map;
    eng::Log::Error(std::string("input map \"") + name + "\" is missing");
    // Static because it is returned by reference and must outlive the call. Callers then find no
    // actions, and an index lookup fails its bounds check.
    static const eng::InputActionMapDesc none;
    return none;
}

// For the first pad the key is the prefix, "pad1-" and the action's name, so the two pads keep
// separate entries for the same action.
std::string StoredKey(BindingDevice device, std::string_view action) {
    return std::string(stored::kBindingPrefix) + DeviceName(device) + "-" + std::string(action);
}

// Keys and buttons are stored as their numbers in eng::Key and eng::GamepadButton.
int Encode(const InputBinding& control) {
    return control.device == InputBinding::Device::Keyboard ? static_cast<int>(control.key)
                                                            : static_cast<int>(control.button);
}

// The range is checked before the cast, so a stray stored number never becomes an enumerator. Zero
// is refused for a key but accepted for a button.
std::optional<InputBinding> Decode(BindingDevice device, int value) {
    if (IsKeyboard(device)) {
        if (value <= 0 || value >= eng::kKeyCount) return std::nullopt;
        return InputBinding::OfKey(static_cast<eng::Key>(value));
    }
    if (value < 0 || value >= eng::kGamepadButtonCount) return std::nullopt;
    return InputBinding::OfButton(static_cast<eng::GamepadButton>(value));
}

// The first binding of the device's kind wins; an action that has none gets a default-constructed
// control.
InputBinding DefaultOf(BindingDevice device, const eng::InputActionDesc& action) {
    for (const InputBinding& b : action.bindings)
        if (b.device == KindOf(device)) return b;
    return {};
}

std::vector<InputBinding> Defaults(BindingDevice device) {
    std::vector<InputBinding> out;
    for (const auto& action : MapOf(device).actions) out.push_back(DefaultOf(device, action));
    return out;
}

void Forget(BindingDevice device) {
    for (const auto& action : MapOf(device).actions)
        eng::Settings::Instance().DeleteKey(StoredKey(device, action.name));
}

// The device's controls, one per action of its map, in the map's order.
std::vector<InputBinding> Load(BindingDevice device) {
    const eng::Settings& settings = eng::Settings::Instance();
    const auto& actions = MapOf(device).actions;
    std::vector<InputBinding> out;
    // One bad entry condemns the whole device. Falling back for a single action could clash, since
    // another action may already hold that default.
    bool usable = true;
    for (const auto& action : actions) {
        const std::string key = StoredKey(device, action.name);
        if (!settings.HasKey(key)) {
            out.push_back(DefaultOf(device, action));
            continue;
        }
        const auto control = Decode(device, settings.GetInt(key));
        usable = usable && control && !IsReserved(*control);
        // The placeholder keeps the list aligned with the actions. It is never returned, because a
        // failed decode has already cleared usable.
        out.push_back(control.value_or(InputBinding{}));
    }
    // Compares each control with the ones after it, so each pair is tested once. Defaults filled
    // in above take part too: a stored key equal to another action's unstored default is a clash.
    for (std::size_t i = 0; usable && i < out.size(); ++i)
        usable = std::find(out.begin() + static_cast<long>(i) + 1, out.end(), out[i]) == out.end();
    if (usable) return out;
    eng::Log::Warning(std::string("the stored ") + DeviceName(device) +
                      " bindings are not usable; its default bindings are back");
    // Clearing the entries lets the next Load start from the plain defaults instead of meeting the
    // same bad values.
    Forget(device);
    return Defaults(device);
}

std::size_t IndexOf(BindingDevice device, std::string_view action) {
    const auto& actions = MapOf(device).actions;
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i].name == action) return i;
    eng::Log::Error("no action \"" + std::string(action) + "\" to rebind");
    // The size stands for "not found"; callers compare the index with the size before using it.
    return actions.size();
}

void Store(BindingDevice device, std::size_t index, const InputBinding& control) {
    const auto& action = MapOf(device).actions[index];
    const std::string key = StoredKey(device, action.name);
    if (control == DefaultOf(device, action))
        eng::Settings::Instance().DeleteKey(key);
    else
        eng::Settings::Instance().SetInt(key, Encode(control));
}

// Each default control of the device's map, to the control that replaces it now.
void AddReplacements(BindingDevice device, std::map<std::string, InputBinding>& to) {
    const std::vector<InputBinding> now = Load(device);
    const std::vector<InputBinding> defaults = Defaults(device);
    // Both lists follow the map's action order, so index i is the same action in each. A control
    // left at its default maps to itself.
    for (std::size_t i = 0; i < now.size(); ++i) to[defaults[i].Path()] = now[i];
}

}  // namespace

std::vector<std::string> Actions(BindingDevice device) {
    std::vector<std::string> out;
    for (const auto& action : MapOf(device).actions) out.push_back(action.name);
    return out;
}

InputBinding Current(BindingDevice device, std::string_view action) {
    const std::vector<InputBinding> now = Load(device);
    const std::size_t i = IndexOf(device, action);
    return i < now.size() ? now[i] : InputBinding{};
}

InputBinding Default(BindingDevice device, std::string_view action) {
    const std::size_t i = IndexOf(device, action);
    const auto& actions = MapOf(device).actions;
    return i < actions.size() ? DefaultOf(device, actions[i]) : InputBinding{};
}

bool IsReserved(const InputBinding& control) {
    // Unknown counts as reserved, so neither a rebinding nor a stored value can assign it.
    if (control.device == InputBinding::Device::Keyboard)
        return control.key == eng::Key::Escape || control.key == eng::Key::F11 ||
               control.key == eng::Key::Unknown;
    return control.button == eng::GamepadButton::Start ||
           control.button == eng::GamepadButton::Guide;
}

Rebinding Rebind(BindingDevice device, std::string_view action, const InputBinding& control) {
    std::vector<InputBinding> now = Load(device);
    const std::size_t i = IndexOf(device, action);
    if (i >= now.size() || control.device != KindOf(device)) {
        eng::Log::Error("cannot bind " + control.Path() + " to " + DeviceName(device) + " " +
                        std::string(action));
        return {Rebinding::Outcome::Unchanged};
    }
    if (now[i] == control) return {Rebinding::Outcome::Unchanged};
    if (IsReserved(control)) return {Rebinding::Outcome::Reserved};
    // The list is a snapshot taken before any write, so the search below still finds the previous
    // holder. That holder cannot be action i itself, because an equal control has already returned
    // Unchanged.
    const InputBinding old = now[i];
    Store(device, i, control);
    const auto holder = std::find(now.begin(), now.end(), control);
    if (holder == now.end()) return {Rebinding::Outcome::Bound};
    const auto j = static_cast<std::size_t>(holder - now.begin());
    // With action A on W and B on F, binding A to F stores F for A, then W for B, and reports B
    // with W. Until this second write the settings hold F twice, which Load would reject and wipe,
    // so nothing may load in between.
    Store(device, j, old);
    return {Rebinding::Outcome::Swapped, MapOf(device).actions[j].name, old};
}

void ResetToDefaults() {
    for (BindingDevice device :
         {BindingDevice::Keyboard, BindingDevice::FirstPad, BindingDevice::SecondPad})
        Forget(device);
}

eng::InputActionAsset ForSide(Side side) {
    std::map<std::string, InputBinding> replacements;
    AddReplacements(BindingDevice::Keyboard, replacements);
    AddReplacements(PadOf(side), replacements);
    // Editing a copy leaves the packaged description intact for default lookups. If W and F are
    // swapped, the table holds W to F and F to W, and each binding is looked up only once, so the
    // trade is not undone.
    eng::InputActionAsset asset = PlayerInputActions::Description();
    // Every default control at once, so two swapped controls trade places everywhere.
    for (auto& map : asset.maps)
        for (auto& action : map.actions)
            for (InputBinding& b : action.bindings)
                if (auto it = replacements.find(b.Path()); it != replacements.end()) b = it->second;
    return asset;
}

}  // namespace InputBindings
}  // namespace cd
