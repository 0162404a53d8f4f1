/*
 * Turns command-line arguments into options and runs the game from them under SDL. RunGame opens
 * the display, initialises the modules, builds a Runtime and then repeats a fixed cycle: begin the
 * module frame, hand out events, run one runtime frame, save or present the picture, and wait.
 * Offscreen runs use a fixed time step and no pacing, while windowed ones follow the performance
 * counter. The runtime lives in an inner scope, so it is gone before the modules exit and the
 * settings are flushed for the last time.
 */
#include "platform/sdl/game_loop.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_module.h"
#include "platform/sdl/sdl_system.h"
#include "platform/settings.h"
#include "platform/system.h"

namespace eng::sdl {
namespace {
// The largest texture side renderers commonly support; one frame past it takes seconds and
// gigabytes in the software renderer.
constexpr int kMaxSide = 8192;
// Frames per second while the window is minimised or hidden.
constexpr int kUnseenRate = 10;

// The whole text must be a number: "12x" is refused although its digits parse, and so are an empty
// text and a value too large for int. After a refusal, out may already hold the parsed digits.
bool ParseInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits at the first x, so "640x480" gives 640 and 480, while "1x2x3" fails on "2x3". Zero and
// negative sides are refused.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w > 0 && h > 0;
}

std::string SceneList() {
    std::string out;
    for (const std::string& name : Runtime::SceneNames()) out += "  " + name + "\n";
    return out.empty() ? "  (none)\n" : out;
}

}  // namespace

std::string UsageText() {
    // Two spaces at least before each description: help2man turns this into the man page.
    return "Usage: crate-duel [options]\n"
           "  --scene NAME           start at this scene\n"
           "  --frames N             draw N frames, then quit\n"
           "  --screenshot FILE.png  draw offscreen and write the last frame (needs --frames) to\n"
           "                         a new or a regular file; anything else is refused\n"
           "  --size WxH             window size in pixels (default 1280x720, at most 8192 a "
           "side)\n"
           "  --help                 show this text\n"
           "  --version              show the game's version\n";
}

// Stops at the first bad argument with error set, and out may then be partly filled. When an
// option is repeated, the last value stands.
bool ParseOptions(const std::vector<std::string>& args, GameOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i past the value so that the loop does not read it as an option. The next argument
        // is taken whatever it looks like: "--scene --help" asks for a scene named "--help".
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            out.scene = v;  // checked against the scenes at the start, an empty name too
        } else if (a == "--frames") {
            if (!value(v)) return false;
            if (!ParseInt(v, out.frames) || out.frames < 1) {
                error = "--frames wants a whole number of at least 1, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
            if (out.screenshot.empty()) {
                error = "--screenshot wants a file name";
                return false;
            }
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!ParseSize(v, out.width, out.height)) {
                error = "--size wants WIDTHxHEIGHT, such as 1280x720, not \"" + v + "\"";
                return false;
            }
            if (out.width > kMaxSide || out.height > kMaxSide) {
                error = "--size " + v + " is too large: at most " + std::to_string(kMaxSide) +
                        " pixels a side";
                return false;
            }
            out.sizeGiven = true;
        } else {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    // A negative count means no limit, and a run without end would have no last frame to write. A
    // screenshot with no count given therefore draws one frame.
    if (!out.screenshot.empty() && out.frames < 0) out.frames = 1;
    return true;
}

// Returns 2 for an unknown scene, 1 if the display cannot be opened or the screenshot cannot be
// written, and otherwise 0.
int RunGame(const GameOptions& options, const std::string& startScene) {
    const std::string scene = options.scene.value_or(startScene);
    // Checked before the display is made, so a mistyped name ends the run without opening a
    // window.
    if (!Runtime::HasScene(scene)) {
        std::fprintf(stderr, "crate-duel: no scene named \"%s\". Scenes:\n%s", scene.c_str(),
                     SceneList().c_str());
        return 2;
    }
    const bool offscreen = !options.screenshot.empty();
    DisplayOptions d;
    d.width = options.width, d.height = options.height, d.sizeGiven = options.sizeGiven;
    d.offscreen = offscreen;
    d.requireScreen = !offscreen;
    d.vsync = !offscreen;
    Display display(d);
    if (!display.ok()) {
        std::fprintf(stderr, "crate-duel: %s\n", display.error().c_str());
        return 1;
    }
    InstallSystemHooks();
    // The modules are added once per process, however often RunGame is called; Init and Exit run
    // in each call that gets this far.
    static bool modulesAdded = false;
    if (!modulesAdded) {
        AddModule(InputModule());
        AddModule(AudioModule());
        modulesAdded = true;
    }
    ForEachModule([](Module& m) { m.Init(); });

    int code = 0;
    {
        // Declared after the display, which its draw hook holds by reference, so the display
        // outlives it.
        Runtime rt;
        Input::InstallInto(rt);
        // A minimised or hidden window draws nothing (the GUI pass still runs: it is logic too).
        rt.draw = [&] { display.Showing() ? display.DrawFrame(rt) : rt.CallGui(); };
        // A scene load is a pause the player does not feel: the settings journal is folded
        // into the file there.
        Subscription flushOnLoad =
            rt.sceneLoadedEvent.Subscribe([](const std::string&) { Settings::Instance().Flush(); });
        bool quit = false;
        // Only sets a flag that the loop condition reads, so the frame in progress still finishes,
        // picture included.
        rt.quit = [&quit] { quit = true; };
        // Made before the first load, so it can subscribe to that load's events. As a later local
        // than the runtime, it is released before the runtime is destroyed.
        const std::shared_ptr<void> joined =
            options.withRuntime ? options.withRuntime(rt) : nullptr;
        rt.LoadSceneNow(scene);

        const Uint64 freq = SDL_GetPerformanceFrequency();
        // Read after the scene load, so the time spent loading does not count towards the first
        // frame's delta.
        Uint64 last = SDL_GetPerformanceCounter();
        FramePacer pacer;
        for (int frame = 0; !quit && (options.frames < 0 || frame < options.frames); ++frame) {
            ForEachModule([](Module& m) { m.BeginFrame(); });
            SDL_Event e;
            // Drains the queue before the runtime's frame, so the modules have been given all
            // waiting events when the step polls input.
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) quit = true;
                if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                  e.window.event == SDL_WINDOWEVENT_RESIZED))
                    display.UpdateScreenSize();
                if (e.type == SDL_KEYDOWN && !e.key.repeat && IsWindowKey(e.key))
                    display.ToggleFullscreen();
                // A static can be named inside a lambda that captures nothing, which a plain local
                // could not.
                static SDL_Event current;
                current = e;
                ForEachModule([](Module& m) { m.HandleEvent(current); });
            }
            Uint64 now = SDL_GetPerformanceCounter();
            // Offscreen frames are a fixed 1/60 s apart, so a screenshot shows the same moment
            // on a fast or a slow machine.
            float dt = offscreen ? 1.0f / 60 : static_cast<float>(now - last) / freq;
            last = now;
            rt.Frame(dt);
            // Frames count from 0: with --frames 3, the one numbered 2 is the last.
            bool lastFrame = options.frames >= 0 && frame + 1 == options.frames;
            if (lastFrame && offscreen) {
                if (std::string error = display.SavePng(options.screenshot); !error.empty()) {
                    Log::Error("cannot write " + options.screenshot + ": " + error);
                    // A failed write changes only the exit code; the shutdown below still runs in
                    // full.
                    code = 1;
                } else {
                    Log::Info("wrote " + options.screenshot);
                }
            }
            // Asked once after the frame, so presenting and the choice of frame rate agree even if
            // the window's state has just changed.
            const bool showing = display.Showing();
            if (showing) display.Present();
            // Unseen, the game ticks slowly: its match is paused, its menus wait.
            if (!offscreen) pacer.Wait(showing ? TargetFrameRate() : kUnseenRate);
        }
    }
    display.RememberPlace();
    ForEachModule([](Module& m) { m.Exit(); });
    // Comes last, to take in settings changed during the runtime's teardown or by the two calls
    // above.
    Settings::Instance().Flush();
    return code;
}

}  // namespace eng::sdl
