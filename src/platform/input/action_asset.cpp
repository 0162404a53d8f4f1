/*
 * Turns JSON text into an action description and back, with each control written as a
 * "Device/Control" path. FromJson walks maps, then actions, then bindings, and hands each binding
 * string to Parse; the first bad entry drops the whole asset, so a caller never gets a half-read
 * one. ToJson walks the same tree and writes each binding with Path.
 */
#include "platform/input/action_asset.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace eng {

// Splits at the first slash only, so "Keyboard//" gives the device "Keyboard" and the control "/".
// Both "<Keyboard>/X" and "Keyboard/X" are read, but Path writes only the form without brackets.
std::optional<InputBinding> InputBinding::Parse(std::string_view path) {
    auto slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view device = path.substr(0, slash), control = path.substr(slash + 1);
    if (device == "Keyboard" || device == "<Keyboard>") {
        if (auto k = ParseKey(control)) return OfKey(*k);
    } else if (device == "Gamepad" || device == "<Gamepad>") {
        if (auto b = ParseGamepadButton(control)) return OfButton(*b);
    }
    return std::nullopt;
}

std::string InputBinding::Path() const {
    if (device == Device::Keyboard) return "Keyboard/" + std::string(KeyName(key));
    return "Gamepad/" + std::string(GamepadButtonName(button));
}

std::optional<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    using nlohmann::json;
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // catches.
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("input actions: not a JSON object");
        return std::nullopt;
    }
    auto str = [](const json& j, const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    // The result points into the parsed document, so it is usable only while that document lives
    // unchanged.
    auto arr = [](const json& j, const char* key) -> const json* {
        auto it = j.find(key);
        return it != j.end() && it->is_array() ? &*it : nullptr;
    };
    InputActionAsset asset;
    asset.name = str(doc, "name").value_or("");
    const json* maps = arr(doc, "maps");
    if (!maps) {
        Log::Error("input actions \"" + asset.name + "\": no \"maps\" list");
        return std::nullopt;
    }
    for (const json& m : *maps) {
        auto mapName = m.is_object() ? str(m, "name") : std::nullopt;
        const json* actions = mapName ? arr(m, "actions") : nullptr;
        if (!actions) {
            Log::Error("input actions \"" + asset.name + "\": a map without a name or actions");
            return std::nullopt;
        }
        // This reference holds for the whole loop body, because asset.maps grows only when the
        // next map starts.
        InputActionMapDesc& map = asset.maps.emplace_back(InputActionMapDesc{*mapName, {}});
        for (const json& a : *actions) {
            auto actionName = a.is_object() ? str(a, "name") : std::nullopt;
            if (!actionName) {
                Log::Error("input actions \"" + asset.name + "\": an action without a name in \"" +
                           map.name + "\"");
                return std::nullopt;
            }
            InputActionDesc& action = map.actions.emplace_back(InputActionDesc{*actionName, {}});
            // A missing "bindings" list, or one that is not an array, leaves the action unbound;
            // an unreadable entry inside the list fails the load.
            if (const json* bindings = arr(a, "bindings")) {
                for (const json& b : *bindings) {
                    auto parsed =
                        b.is_string() ? InputBinding::Parse(b.get<std::string>()) : std::nullopt;
                    if (!parsed) {
                        Log::Error("input actions: action \"" + action.name +
                                   "\" has an unknown control " + b.dump());
                        return std::nullopt;
                    }
                    action.bindings.push_back(*parsed);
                }
            }
        }
    }
    return asset;
}

std::string InputActionAsset::ToJson() const {
    // The lists start as explicit empty arrays, so an asset without maps is written as "maps": [],
    // which FromJson accepts; a null there would be refused.
    nlohmann::json doc{{"name", name}, {"maps", nlohmann::json::array()}};
    for (const auto& m : maps) {
        nlohmann::json jm{{"name", m.name}, {"actions", nlohmann::json::array()}};
        for (const auto& a : m.actions) {
            nlohmann::json ja{{"name", a.name}, {"bindings", nlohmann::json::array()}};
            for (const auto& b : a.bindings) ja["bindings"].push_back(b.Path());
            jm["actions"].push_back(ja);
        }
        doc["maps"].push_back(jm);
    }
    return doc.dump(2);
}

}  // namespace eng
