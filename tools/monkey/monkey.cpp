/*
 * Turns a seeded random stream into SDL events and watches that the game keeps changing. The main
 * loop calls BeginFrame, which checks for a stuck game, then either asks the game to quit or sends
 * a burst through SendOne to one of five senders. All of them draw from random_, so adding,
 * removing or reordering a draw changes what every seed plays. What is held or plugged in carries
 * over from one event to the next, and Shutdown clears it, while the event count and the first
 * failure last across restarts of the game.
 */
#include "monkey.h"

#include <algorithm>
#include <vector>

#include "platform/runtime.h"
#include "platform/scene.h"

namespace cd::monkey {

namespace {

// The offscreen loop steps 1/60 s a frame.
constexpr long kStuckFrames = 60 * 60;
// The screen is looked at this often (reading it back is slow).
constexpr long kLookEvery = 30;

// The game's keys weigh more than the rest of the keyboard, so matches get played.
constexpr SDL_Scancode kGameKeys[] = {SDL_SCANCODE_X,      SDL_SCANCODE_C,      SDL_SCANCODE_D,
                                      SDL_SCANCODE_LSHIFT, SDL_SCANCODE_N,      SDL_SCANCODE_M,
                                      SDL_SCANCODE_J,      SDL_SCANCODE_SLASH,  SDL_SCANCODE_RETURN,
                                      SDL_SCANCODE_SPACE,  SDL_SCANCODE_ESCAPE, SDL_SCANCODE_UP,
                                      SDL_SCANCODE_DOWN,   SDL_SCANCODE_LEFT,   SDL_SCANCODE_RIGHT,
                                      SDL_SCANCODE_TAB,    SDL_SCANCODE_F11};

}  // namespace

Monkey::Monkey(std::uint64_t seed, long events) : random_(seed), events_(events) {}

// Attaching a virtual pad needs the joystick subsystem running.
void Monkey::Init() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

// Closes the pad before detaching it, and puts everything back to "none", because the same monkey
// may serve another run of the game.
void Monkey::Shutdown() {
    if (padJoystick_) SDL_JoystickClose(padJoystick_);
    padJoystick_ = nullptr;
    if (virtualPad_ >= 0) SDL_JoystickDetachVirtual(virtualPad_);
    virtualPad_ = -1;
    mouseDown_ = fingerDown_ = false;
}

// Keeps only the first failure with its event number, so that later ones cannot hide it. It also
// makes Done() true, which ends the run. The reason must not be empty, since an empty failure_
// means none.
void Monkey::Fail(const std::string& why) {
    if (!failure_.empty()) return;
    failure_ = why;
    failedAt_ = sent_;
}

void Monkey::BeginFrame() {
    ++frame_;
    // Comes before Done(), so a stuck game found here is told to quit in this same frame.
    WatchForStuck();
    if (Done()) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return;
    }
    // Mostly quiet frames, now and then a burst, as hands on a keyboard.
    const float roll = random_.Range(0, 1);
    // Gives 0, 1, 3 or 8 events with chances of 20, 30, 25 and 25 percent, about 3 a frame, so
    // 10000 events take some 3300 frames.
    const int count = roll < 0.2f ? 0 : roll < 0.5f ? 1 : roll < 0.75f ? 3 : 8;
    for (int i = 0; i < count && sent_ < events_; ++i) SendOne();
}

void Monkey::SendOne() {
    // Counted before it is sent, so a crash while sending names this event. A pick that finds no
    // window or no open pad counts too.
    ++sent_;
    const float roll = random_.Range(0, 1);
    if (roll < 0.45f)
        Key();
    else if (roll < 0.65f)
        Pointer();
    else if (roll < 0.8f)
        Finger();
    else if (roll < 0.83f)
        Window();
    else
        Pad();
}

void Monkey::Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

// Downs and ups are drawn independently, so a key may go down twice or come up without a press.
void Monkey::Key() {
    SDL_Event e{};
    e.type = random_.Range(0, 1) < 0.55f ? SDL_KEYDOWN : SDL_KEYUP;
    // With 17 game keys the pick runs from 0 to 33: 0 to 16 choose from the table, about half the
    // time, and 17 to 33 become scancodes 21 to 37.
    const int pick = static_cast<int>(random_.Range(0, 1.99f) * std::size(kGameKeys));
    e.key.keysym.scancode = pick < static_cast<int>(std::size(kGameKeys))
                                ? kGameKeys[pick]
                                : static_cast<SDL_Scancode>(4 + pick % 96);
    e.key.state = e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    if (SDL_Window* w = GameWindow()) e.key.windowID = SDL_GetWindowID(w);
    Push(e);
}

void Monkey::Pointer() {
    int w = 1280, h = 720;
    if (SDL_Window* window = GameWindow()) SDL_GetWindowSize(window, &w, &h);
    SDL_Event e{};
    // Reaches up to 10 pixels past the edges, so positions outside the window come up as well.
    const int x = static_cast<int>(random_.Range(-10, static_cast<float>(w + 10)));
    const int y = static_cast<int>(random_.Range(-10, static_cast<float>(h + 10)));
    const float roll = random_.Range(0, 1);
    // A held button makes moves likelier, 70 percent against 40, so that presses grow into drags.
    if (roll < 0.4f || (mouseDown_ && roll < 0.7f)) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x, e.motion.y = y;
        e.motion.state = mouseDown_ ? SDL_BUTTON_LMASK : 0;
    } else {
        mouseDown_ = !mouseDown_;
        e.type = mouseDown_ ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = random_.Range(0, 1) < 0.9f ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        e.button.state = mouseDown_ ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x, e.button.y = y;
    }
    Push(e);
}

void Monkey::Finger() {
    SDL_Event e{};
    const float x = random_.Range(0, 1), y = random_.Range(0, 1);
    if (!fingerDown_) {
        e.type = SDL_FINGERDOWN;
        fingerDown_ = true;
        fingerX_ = x, fingerY_ = y;
    } else if (random_.Range(0, 1) < 0.6f) {
        e.type = SDL_FINGERMOTION;  // a drag: a step from where the finger is
        // A step is at most 0.1 of the window: x = 1 gives (1 - 0.5) * 0.2. The clamp keeps the
        // position in the 0 to 1 range SDL uses for touches.
        fingerX_ = std::clamp(fingerX_ + (x - 0.5f) * 0.2f, 0.0f, 1.0f);
        fingerY_ = std::clamp(fingerY_ + (y - 0.5f) * 0.2f, 0.0f, 1.0f);
    } else {
        e.type = SDL_FINGERUP;
        fingerDown_ = false;
    }
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1 + static_cast<SDL_FingerID>(random_.Range(0, 1.99f));
    e.tfinger.x = fingerX_, e.tfinger.y = fingerY_;
    e.tfinger.pressure = 1;
    Push(e);
}

void Monkey::Window() {
    SDL_Window* w = GameWindow();
    if (!w) return;
    const float roll = random_.Range(0, 1);
    if (roll < 0.4f) {
        // Small sizes are the odd ones; large ones only cost drawing time.
        SDL_SetWindowSize(w, static_cast<int>(random_.Range(120, 800)),
                          static_cast<int>(random_.Range(90, 600)));
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        e.window.windowID = SDL_GetWindowID(w);
        // Reports the size the window really has, which may differ from the one asked for.
        SDL_GetWindowSize(w, &e.window.data1, &e.window.data2);
        Push(e);
        return;
    }
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = roll < 0.7f ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(e);
}

// A virtual pad: plugged in, pressed and pulled out as a real one would be.
void Monkey::Pad() {
    const float roll = random_.Range(0, 1);
    // With no pad, any roll plugs one in. With one plugged, 3 percent of the rolls pull it out and
    // return, so the next plugging waits for a later event.
    if (virtualPad_ < 0 || roll < 0.03f) {
        if (virtualPad_ >= 0) {
            if (padJoystick_) SDL_JoystickClose(padJoystick_);
            padJoystick_ = nullptr;
            SDL_JoystickDetachVirtual(virtualPad_);
            virtualPad_ = -1;
            return;
        }
        // The button and axis masks let SDL map it as a gamepad, so the game opens it as one.
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // One low bit for each axis: six axes give (1 << 6) - 1 = 63.
        pad.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        pad.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        pad.name = "Monkey pad";
        virtualPad_ = SDL_JoystickAttachVirtualEx(&pad);
        // The index stays negative on failure, so the next pad event tries again.
        if (virtualPad_ < 0) return;
        padJoystick_ = SDL_JoystickOpen(virtualPad_);
        return;
    }
    if (!padJoystick_) return;
    // The 0.01 taken off keeps the cast at or below SDL_CONTROLLER_BUTTON_MAX - 1, the last valid
    // button.
    const int button =
        static_cast<int>(random_.Range(0, static_cast<float>(SDL_CONTROLLER_BUTTON_MAX) - 0.01f));
    SDL_JoystickSetVirtualButton(padJoystick_, button, random_.Range(0, 1) < 0.55f);
}

// Takes the first window that exists among ids 1 to 7. Callers must expect null.
SDL_Window* Monkey::GameWindow() const {
    for (Uint32 id = 1; id < 8; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// Stuck: neither the scene nor the screen has changed for a minute of game time.
void Monkey::WatchForStuck() {
    if (!eng::Runtime::Exists()) return;
    const std::string scene = eng::Runtime::Current().scene().name();
    bool changed = scene != lastScene_;
    scenes_.insert(scene);
    lastScene_ = scene;
    // Between looks only a scene change can reset the count. If the picture differs at frames 30
    // and 60, the count climbs to 29 at frame 59 and drops to 0 at 60.
    if (frame_ % kLookEvery == 0)
        if (SDL_Window* w = GameWindow())
            if (SDL_Renderer* r = SDL_GetRenderer(w)) {
                int width = 0, height = 0;
                SDL_GetRendererOutputSize(r, &width, &height);
                std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
                if (!pixels.empty() && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                            pixels.data(), width * 4) == 0) {
                    std::uint64_t hash = 1469598103934665603ull;
                    // Every seventh pixel is enough to notice movement and costs less; a change
                    // confined to the skipped pixels goes unseen.
                    for (std::size_t i = 0; i < pixels.size(); i += 7)
                        hash = (hash ^ pixels[i]) * 1099511628211ull;
                    // Uses |= so that a scene change found above is not lost when the picture is
                    // the same.
                    changed |= hash != lastScreen_;
                    lastScreen_ = hash;
                }
            }
    framesUnchanged_ = changed ? 0 : framesUnchanged_ + 1;
    if (framesUnchanged_ >= kStuckFrames)
        Fail("stuck in \"" + scene + "\": no scene change and nothing new on screen for 60 s");
}

}  // namespace cd::monkey
