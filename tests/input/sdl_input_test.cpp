/*
 * Feeds hand-made SDL events to the SDL input module and checks what reaches the game's device
 * layer. HandleEvent turns an event into a pending device event, or drops it, and the next Step
 * delivers it. So the tests look at PendingCount before a frame, and at the keyboard, the pointers
 * and the focus event after one. The lookup tables are checked directly, and the pad mappings by
 * starting the module and asking SDL itself.
 */
#include "platform/sdl/sdl_input.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "input_fixture.h"
#include "platform/graphics/screen.h"

using namespace eng;

using SdlInputTest = InputTest;

namespace {
// Starts from a zeroed event, so no modifier is held unless the caller sets one afterwards.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}
}  // namespace

TEST(SdlInputTables, KeysByPositionAndPadButtons) {
    EXPECT_EQ(sdl::KeyFromScancode(SDL_SCANCODE_X), Key::X);
    // SDL numbers the digit keys 1 to 9 and then 0, so a plain offset from 0 would get one end
    // wrong. Both ends are checked.
    EXPECT_EQ(sdl::KeyFromScancode(SDL_SCANCODE_0), Key::Digit0);
    EXPECT_EQ(sdl::KeyFromScancode(SDL_SCANCODE_9), Key::Digit9);
    EXPECT_EQ(sdl::KeyFromScancode(SDL_SCANCODE_F12), Key::F12);
    EXPECT_EQ(sdl::KeyFromScancode(SDL_SCANCODE_SLASH), Key::Slash);
    EXPECT_EQ(sdl::KeyFromScancode(SDL_SCANCODE_LSHIFT), Key::LeftShift);
    EXPECT_EQ(sdl::KeyFromScancode(SDL_SCANCODE_CAPSLOCK), Key::Unknown);
    GamepadButton b{};
    // The return value says whether b was filled in, so the test stops here before reading it.
    ASSERT_TRUE(sdl::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_A, b));
    EXPECT_EQ(b, GamepadButton::South);
    ASSERT_TRUE(sdl::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_X, b));
    EXPECT_EQ(b, GamepadButton::West);
    EXPECT_FALSE(sdl::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_INVALID, b));
}

TEST_F(SdlInputTest, TheWindowsOwnKeysReachNoWidget) {
    sdl::Module& m = sdl::InputModule();
    SDL_Event altEnter = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    altEnter.key.keysym.mod = KMOD_LALT;
    m.HandleEvent(altEnter);
    m.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11));
    EXPECT_EQ(Devices::PendingCount(), 0u) << "fullscreen keys press no focused button";
    // The same scancode as in the first event but without Alt, so only the modifier separates
    // fullscreen from a press.
    m.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    EXPECT_EQ(Devices::PendingCount(), 1u) << "a plain Enter still presses";
}

TEST_F(SdlInputTest, EventsBecomeDeviceEventsWithoutRepeatsOrDoubledTouches) {
    sdl::Module& m = sdl::InputModule();
    m.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_N));
    m.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_N, 1));  // auto-repeat
    EXPECT_EQ(Devices::PendingCount(), 1u);

    // At scale 2 the mouse point (10, 20) must arrive as (20, 40). Finger positions are fractions
    // of the window, so they are multiplied by the screen size and not by this scale.
    Screen::dpiScale = 2;
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 10, mouse.button.y = 20;
    m.HandleEvent(mouse);
    // Only the source changes; the button and position are still those of the click above. Two
    // pointer events are expected from three.
    mouse.button.which = SDL_TOUCH_MOUSEID;  // a touch SDL turned into a click: not doubled
    m.HandleEvent(mouse);
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 4;
    touch.tfinger.x = 0.5f, touch.tfinger.y = 0.25f;
    m.HandleEvent(touch);

    std::vector<PointerEvent> pointers;
    auto sub =
        Devices::pointerEvent.Subscribe([&](const PointerEvent& e) { pointers.push_back(e); });
    Step();
    sub.Reset();
    // Put back before the checks, because a failed ASSERT leaves the test at once and later tests
    // would run at scale 2.
    Screen::dpiScale = 1;
    EXPECT_TRUE(Keyboard::IsHeld(Key::N));
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0].finger, kMouseFinger);
    EXPECT_EQ(pointers[0].position, Vec2(20, 40));
    EXPECT_EQ(pointers[1].finger, 4);
    EXPECT_EQ(pointers[1].position, Vec2(Screen::width * 0.5f, Screen::height * 0.25f));

    // No key-up or finger-up is sent, so losing the focus must by itself release N and both
    // pointers.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    m.HandleEvent(focus);
    Step();
    EXPECT_FALSE(Keyboard::IsHeld(Key::N));
    EXPECT_TRUE(Pointers::Down().empty());
}

// The system's mappings database is read (the file's lines name their platform, as the real
// database does), and the player's own mappings win over it.
TEST_F(SdlInputTest, PadMappingsComeFromTheSystemDatabaseThenThePlayersOwn) {
    testing_support::TempDir data;
    std::filesystem::create_directories(data.path() / "sdl2");
    // The file lists both pads while the player's own setting names only the second. The first
    // therefore shows that the file was read, and the second shows which source wins.
    const char* fileGuid = "03000000c0ffee000000000001000000";
    const char* bothGuid = "03000000c0ffee000000000002000000";
    std::ofstream(data.path() / "sdl2" / "gamecontrollerdb.txt")
        << "# a comment line\n"
        << fileGuid << ",File Pad,a:b0,b:b1,platform:Linux,\n"
        << bothGuid << ",File Two,a:b0,b:b1,platform:Linux,\n";
    // The list is separated by colons, and its first directory does not exist, so the search has
    // to carry on past it.
    const std::string dirs = "/nonexistent:" + data.path().string();
    const std::string own = std::string(bothGuid) + ",Own Pad,a:b1,b:b0,";
    setenv("XDG_DATA_DIRS", dirs.c_str(), 1);
    setenv("SDL_GAMECONTROLLERCONFIG", own.c_str(), 1);
    sdl::Module& m = sdl::InputModule();
    // Comes after both variables are set, since the mappings are picked up at the start.
    m.Init();
    auto nameOf = [](const char* guid) {
        // SDL hands over a string that the caller must free, or null for an unknown pad. Null
        // becomes an empty text, which contains neither name.
        char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
        std::string text = mapping ? mapping : "";
        SDL_free(mapping);
        return text;
    };
    EXPECT_NE(nameOf(fileGuid).find("File Pad"), std::string::npos) << nameOf(fileGuid);
    EXPECT_NE(nameOf(bothGuid).find("Own Pad"), std::string::npos) << nameOf(bothGuid);
    m.Shutdown();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    unsetenv("XDG_DATA_DIRS");
}

TEST_F(SdlInputTest, LeavingMinimisingOrHidingTheWindowLetsGoAndPauses) {
    sdl::Module& m = sdl::InputModule();
    int pauses = 0;
    auto sub = Devices::focusLostEvent.Subscribe([&] { ++pauses; });
    // Moving the window is the counterexample: X stays held and no pause is raised, while each of
    // the other events gives exactly one.
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                        SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MOVED}) {
        pauses = 0;
        m.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_X));
        Step();
        SDL_Event window{};
        window.type = SDL_WINDOWEVENT;
        window.window.event = event;
        m.HandleEvent(window);
        Step();
        const bool leaves = event != SDL_WINDOWEVENT_MOVED;
        EXPECT_EQ(Keyboard::IsHeld(Key::X), !leaves) << int(event);
        EXPECT_EQ(pauses, leaves ? 1 : 0) << int(event);
        // After the move X is still down, so it is let go here; each round has to start with the
        // key up.
        m.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_X));
        Step();
    }
}
