/*
 * Maps keys and gamepad buttons to stable names and back through two tables indexed by enum value.
 * Parsing scans the same tables without regard to case, so a name and its value come from one
 * entry. Key labels take another path: they come from a function that a backend installs in a
 * shared pointer, and are empty until then.
 */
#include "platform/input/key.h"

#include <array>
#include <cctype>

namespace eng {
namespace {

// Entries must stand in the exact order of the Key enum, since the position is the value. A new
// key needs its name here too: a short list compiles and leaves empty names at its end.
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "Unknown",   "A",         "B",         "C",           "D",
    "E",         "F",         "G",         "H",           "I",
    "J",         "K",         "L",         "M",           "N",
    "O",         "P",         "Q",         "R",           "S",
    "T",         "U",         "V",         "W",           "X",
    "Y",         "Z",         "0",         "1",           "2",
    "3",         "4",         "5",         "6",           "7",
    "8",         "9",         "Left",      "Right",       "Up",
    "Down",      "Space",     "Enter",     "Escape",      "Tab",
    "Backspace", "Delete",    "Insert",    "Home",        "End",
    "PageUp",    "PageDown",  "LeftShift", "RightShift",  "LeftCtrl",
    "RightCtrl", "LeftAlt",   "RightAlt",  "F1",          "F2",
    "F3",        "F4",        "F5",        "F6",          "F7",
    "F8",        "F9",        "F10",       "F11",         "F12",
    "Slash",     "Backslash", "Comma",     "Period",      "Semicolon",
    "Quote",     "Minus",     "Equals",    "LeftBracket", "RightBracket",
    "Backquote"};

constexpr std::array<std::string_view, kGamepadButtonCount> kButtonNames = {
    "South",       "East",         "West",      "North",      "LeftShoulder", "RightShoulder",
    "LeftTrigger", "RightTrigger", "DpadUp",    "DpadDown",   "DpadLeft",     "DpadRight",
    "Start",       "Back",         "LeftStick", "RightStick", "Guide"};

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Equal sizes, checked above, let one index serve both views. The casts matter because
    // std::tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    // A number past the table, such as Key::Count, reads as "Unknown" instead of indexing out of
    // range.
    return i < kKeyNames.size() ? kKeyNames[i] : "Unknown";
}

std::optional<Key> ParseKey(std::string_view name) {
    if (name == "/") return Key::Slash;
    // Starts at 1, so the text "Unknown" gives nullopt and not Key::Unknown.
    for (std::size_t i = 1; i < kKeyNames.size(); ++i)
        if (SameText(name, kKeyNames[i])) return static_cast<Key>(i);
    return std::nullopt;
}

namespace {
KeyLabeller labeller = nullptr;
}

std::string KeyLabel(Key key) {
    return labeller ? labeller(key) : std::string();
}

// Replaces the labeller in use; null takes it away, and KeyLabel returns empty text again.
void InstallKeyLabeller(KeyLabeller l) {
    labeller = l;
}

std::string_view GamepadButtonName(GamepadButton button) {
    auto i = static_cast<std::size_t>(button);
    return i < kButtonNames.size() ? kButtonNames[i] : "Unknown";
}

std::optional<GamepadButton> ParseGamepadButton(std::string_view name) {
    // The familiar face-button letters of the common layout are accepted too.
    if (SameText(name, "A")) return GamepadButton::South;
    if (SameText(name, "B")) return GamepadButton::East;
    if (SameText(name, "X")) return GamepadButton::West;
    if (SameText(name, "Y")) return GamepadButton::North;
    // This table has no "Unknown" entry, so the scan starts at 0, which is South.
    for (std::size_t i = 0; i < kButtonNames.size(); ++i)
        if (SameText(name, kButtonNames[i])) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

}  // namespace eng
