#pragma once
// The game's main loop on SDL, and its command line:
//   crate-duel [--scene NAME] [--frames N --screenshot FILE.png] [--size WxH] [--help] [--version]
// With --screenshot the frames are drawn offscreen (software renderer, no display needed)
// and the last one is written as PNG.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Runtime;
}

namespace eng::sdl {

struct GameOptions {
    std::optional<std::string> scene;  // none: the start-up scene
    int frames = -1;                   // < 0: run until the window closes
    std::string screenshot;
    int width = 1280, height = 720;
    bool sizeGiven = false;
    bool help = false;
    bool version = false;
    // Called once the game's runtime exists, before its first scene loads (the game's replays
    // join it there); what it returns lives until just before the runtime goes.
    std::function<std::shared_ptr<void>(Runtime&)> withRuntime;
};

// Returns false with a message for a malformed command line.
bool ParseOptions(const std::vector<std::string>& args, GameOptions& out, std::string& error);
std::string UsageText();

// Runs the game: opens the display, adds the device modules, loads the scene and loops.
// Returns the process exit code (2: bad scene or options, 1: no display or no PNG written).
int RunGame(const GameOptions& options, const std::string& startScene);

}  // namespace eng::sdl
