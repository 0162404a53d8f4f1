/*
 * Turns SDL events into the engine's own input: keys, pointers and pad buttons are passed on to
 * Devices in engine terms. InputModule hands out a single module whose Init sets up SDL's
 * controller support and installs the key labeller, whose HandleEvent translates one event at a
 * time, and whose Shutdown undoes the labeller and closes the pads. Pads live in a map keyed by
 * SDL's joystick instance id: a device-added event opens one, a removed event closes it, and
 * button and axis events for ids not in the map are dropped. Analog triggers are turned into
 * button presses here, with their held state kept beside the open controller.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/screen.h"
#include "platform/input/devices.h"
#include "platform/log.h"

namespace eng::sdl {

// Maps a place on the keyboard, not the character printed there, so bindings keep their position
// on any layout. The ranges rely on both enums numbering these keys in the same unbroken order:
// SDL_SCANCODE_C is SDL_SCANCODE_A + 2 and so becomes Key::A + 2. Reordering or inserting into
// Key's letters, digits or function keys would shift the results without a compile error.
Key KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9, not before 1, so the range covers 1 to 9 and 0 has its own case in the
    // switch.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Enter;
        // Both Enter keys give the same Key, so this mapping can't be reversed one to one;
        // LayoutKeyLabel has to choose between them.
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Quote;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_GRAVE:
            return Key::Backquote;
        default:
            return Key::Unknown;
    }
}

// True for F11 and for Alt with either Enter key. HandleEvent drops these, on press and release
// alike, so such a combination doesn't also reach the game as an Enter press. KMOD_ALT matches the
// left or the right Alt.
bool IsWindowKey(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    if (code == SDL_SCANCODE_F11) return true;
    return (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) &&
           (key.keysym.mod & KMOD_ALT);
}

// Names face buttons by position, so SDL's A is South and its Y is North. Returns false and leaves
// `out` untouched for a button without a case, so callers must test the result before reading it.
// The triggers are missing because SDL reports them as axes; Trigger handles those.
bool GamepadButtonFromSdl(SDL_GameControllerButton button, GamepadButton& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStick;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStick;
            return true;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            out = GamepadButton::Guide;
            return true;
        default:
            return false;
    }
}

namespace {

// The layout's name of the key at the place of `key`: SDL maps the place (scancode) to the
// layout's key and names that.
std::string LayoutKeyLabel(Key key) {
    // The reverse of KeyFromScancode, built once on the first call by running every scancode
    // through it. Entries that no scancode reaches stay 0, which is SDL_SCANCODE_UNKNOWN.
    static const auto places = [] {
        std::array<SDL_Scancode, kKeyCount> out{};
        // Counting down lets the lowest scancode write last and win: for Key::Enter the keypad's
        // 88 is stored first, then replaced by Return's 40, so the label is that of the main key.
        // Code 0 is left out because it marks an empty entry.
        for (int code = SDL_NUM_SCANCODES - 1; code > 0; --code) {
            const Key k = KeyFromScancode(static_cast<SDL_Scancode>(code));
            out[static_cast<std::size_t>(k)] = static_cast<SDL_Scancode>(code);
        }
        return out;
    }();
    const SDL_Scancode place = places[static_cast<std::size_t>(key)];
    if (place == SDL_SCANCODE_UNKNOWN) return {};
    // The name is copied into the returned string, as SDL may reuse its buffer on the next call.
    return SDL_GetKeyName(SDL_GetKeyFromScancode(place));
}

// Keeps empty pieces between separators but adds none after a trailing one: "a::b" gives "a", "",
// "b", while "a:" gives just "a". Empty text gives an empty list.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> out;
    while (!text.empty()) {
        // Without a further separator, find returns npos and min turns that into the text's
        // length, so the last piece runs to the end. The same clamp below keeps remove_prefix from
        // going past it.
        const std::size_t end = std::min(text.find(separator), text.size());
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

// SDL's controller mappings database, the first "sdl2/gamecontrollerdb.txt" under the data
// folders ($XDG_DATA_DIRS, else /usr/local/share and /usr/share), then the player's own
// mappings from SDL_GAMECONTROLLERCONFIG (one per line). SDL read those at its start already;
// they are added again after the file so that they win for the same pad.
void LoadControllerMappings() {
    const char* dirs = SDL_getenv("XDG_DATA_DIRS");
    // An unset and an empty XDG_DATA_DIRS both fall back to the default folders.
    for (const std::string& dir :
         Split(dirs && *dirs ? dirs : "/usr/local/share:/usr/share", ':')) {
        const std::string path = dir + "/sdl2/gamecontrollerdb.txt";
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file) continue;
        // The 1 tells SDL to close the file itself, whether or not reading succeeds.
        const int added = SDL_GameControllerAddMappingsFromRW(file, 1);
        if (added < 0)
            Log::Warning("cannot read the pad mappings in " + path + ": " + SDL_GetError());
        else
            Log::Info("pad mappings: " + std::to_string(added) + " from " + path);
        // The first file that opens ends the search, even if its mappings could not be read.
        break;
    }
    const char* own = SDL_getenv("SDL_GAMECONTROLLERCONFIG");
    if (!own) return;
    for (const std::string& line : Split(own, '\n')) {
        if (line.empty() || line[0] == '#') continue;
        // SDL returns 1 for a new mapping and 0 for one that replaced an existing entry; both are
        // fine, and only a negative result is an error. A bad line is logged and the rest are
        // still tried.
        if (SDL_GameControllerAddMapping(line.c_str()) < 0)
            Log::Warning("SDL_GAMECONTROLLERCONFIG: a mapping is not usable: " +
                         std::string(SDL_GetError()));
    }
}

struct ControllerCloser {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};

// An open pad and the last reported state of its triggers. Erasing the entry closes the controller
// through the unique_ptr.
struct OpenPad {
    std::unique_ptr<SDL_GameController, ControllerCloser> controller;
    bool leftTrigger = false, rightTrigger = false;
};

class InputModuleImpl : public Module {
  public:
    void Init() override {
        // The mouse is one finger of its own and touches are fingers: neither is doubled
        // into the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Failure here costs only the gamepads: it is logged, and keyboard, mouse and touch go on
        // working. The mappings are loaded before any pad is opened, since SDL needs a mapping to
        // open a joystick as a controller.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Warning(std::string("gamepads unavailable: ") + SDL_GetError());
        else
            LoadControllerMappings();
        InstallKeyLabeller(&LayoutKeyLabel);
        // Pads already plugged in arrive as "device added" events on the first pump.
    }

    void HandleEvent(const SDL_Event& e) override {
        switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is dropped, so a held key gives one KeyDown until it is let go.
                if (e.key.repeat || IsWindowKey(e.key)) return;
                Key k = KeyFromScancode(e.key.keysym.scancode);
                if (k == Key::Unknown) return;
                if (e.type == SDL_KEYDOWN)
                    Devices::KeyDown(k);
                else
                    Devices::KeyUp(k);
                return;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // `which` is a device index in this event but an instance id in the removed,
                // button and axis events. Only Open may take the index; it looks up the id that
                // everything else uses.
                Open(e.cdevice.which);
                return;
            case SDL_CONTROLLERDEVICEREMOVED:
                Close(e.cdevice.which);
                return;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                GamepadButton b;
                if (!pads_.contains(e.cbutton.which) ||
                    !GamepadButtonFromSdl(static_cast<SDL_GameControllerButton>(e.cbutton.button),
                                          b))
                    return;
                Devices::PadButton(e.cbutton.which, b, e.type == SDL_CONTROLLERBUTTONDOWN);
                return;
            }
            case SDL_CONTROLLERAXISMOTION:
                Trigger(e.caxis);
                return;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Only the left button acts as the mouse's finger. Mouse events that SDL made from
                // touches are skipped, as the touch arrives as a finger event too.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    return;
                Vec2 p = MousePixels(e.button.x, e.button.y);
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    Devices::PointerDown(kMouseFinger, p);
                else
                    Devices::PointerUp(kMouseFinger, p);
                return;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) return;
                Devices::PointerMove(kMouseFinger, MousePixels(e.motion.x, e.motion.y));
                return;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Touch coordinates are 0..1 of the window.
                Vec2 p{e.tfinger.x * Screen::width, e.tfinger.y * Screen::height};
                FingerId id = static_cast<FingerId>(e.tfinger.fingerId);
                if (id == kMouseFinger) id = -2;  // keep the mouse's id its own
                if (e.type == SDL_FINGERDOWN)
                    Devices::PointerDown(id, p);
                else if (e.type == SDL_FINGERUP)
                    Devices::PointerUp(id, p);
                else
                    Devices::PointerMove(id, p);
                return;
            }
            case SDL_WINDOWEVENT:
                // Leaving, minimising or hiding the window: a match pauses, held keys let go.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    Devices::ReleaseAll();
                return;
            default:
                return;
        }
    }

    void Shutdown() override {
        InstallKeyLabeller(nullptr);
        // The module is a static object, so controllers left in the map would be closed only at
        // program exit, possibly after SDL itself has shut down.
        pads_.clear();
    }

  private:
    // With a dpiScale of 2, a click at (100, 50) becomes pixel (200, 100).
    static Vec2 MousePixels(int x, int y) {
        // Mouse events come in window points; Screen is in drawable pixels.
        return {x * Screen::dpiScale, y * Screen::dpiScale};
    }

    void Open(int deviceIndex) {
        SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
        if (!c) {
            Log::Warning(std::string("cannot open gamepad: ") + SDL_GetError());
            return;
        }
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (pads_.contains(id)) {  // SDL reports a pad once per open; this one is known
            // SDL counts opens of the same controller, so this gives back just the extra one and
            // the stored pointer stays valid.
            SDL_GameControllerClose(c);
            return;
        }
        // The new entry starts with both triggers released.
        pads_[id].controller.reset(c);
        Devices::PadConnected(id);
    }

    void Close(SDL_JoystickID id) {
        // erase returns 0 for an id that was never opened, so Devices hears of a disconnect only
        // for a pad it was told about.
        if (pads_.erase(id)) Devices::PadDisconnected(id);
    }

    // Makes a button out of a trigger's axis, whose values run from 0 to 32767; stick axes are
    // ignored. Starting released, a reading of 12000 does nothing, 17000 presses, 12000 again
    // keeps it held, and 7900 releases.
    void Trigger(const SDL_ControllerAxisEvent& a) {
        auto it = pads_.find(a.which);
        if (it == pads_.end()) return;
        bool left = a.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        if (!left && a.axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
        bool& held = left ? it->second.leftTrigger : it->second.rightTrigger;
        // Hysteresis, so a trigger resting near the threshold does not chatter.
        bool now = held ? a.value > 8000 : a.value > 16000;
        // The axis sends many events during one pull; only a change of state is passed on.
        if (now == held) return;
        held = now;
        Devices::PadButton(a.which, left ? GamepadButton::LeftTrigger : GamepadButton::RightTrigger,
                           now);
    }

    std::map<SDL_JoystickID, OpenPad> pads_;
};

}  // namespace

// The module is built on the first call and every call returns that same object, which the caller
// must not delete.
Module& InputModule() {
    static InputModuleImpl module;
    return module;
}

}  // namespace eng::sdl
