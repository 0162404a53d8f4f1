// crate-duel-shots: draws every menu screen offscreen and writes one PNG per screen, so the
// look can be checked at any window shape and in any language without playing to each one.
//   CRATE_DUEL_HOME=DIR crate-duel-shots --size 1080x2340 --out SHOTS
// The language is the one stored in DIR/settings.json ("current-language-index").
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/match_assets.h"
#include "content/scenes.h"
#include "core/match_setup.h"
#include "core/side.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sdl/game_loop.h"
#include "platform/sdl/sdl_display.h"
#include "platform/settings.h"
#include "ui/char_pick_button.h"
#include "ui/menu_buttons.h"

namespace {

struct Shot {
    const char* name;
    std::function<void(eng::Runtime&)> reach;  // from a fresh match state to the screen
};

void Frames(eng::Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.Frame(1.0f / 60);
}

void VsSetup(eng::Runtime& rt) {
    cd::content::TheMatchSetup().mode = cd::GameMode::vs;
    cd::content::TheMatchSetup().hadPreviousGame = true;
    rt.LoadSceneNow("MainMenu");
    Frames(rt, 30);
}

void VsMatch(eng::Runtime& rt) {
    rt.LoadSceneNow("VsGame");
    Frames(rt, 60);
}

const std::vector<Shot>& Shots() {
    static const std::vector<Shot> shots{
        {"title",
         [](eng::Runtime& rt) {
             rt.LoadSceneNow("MainMenu");
             Frames(rt, 30);
         }},
        {"vs_setup", VsSetup},
        {"pick",
         [](eng::Runtime& rt) {
             VsSetup(rt);
             cd::CharPickButton::clickEvent.Raise(&cd::content::Values(cd::Side::right).fighter);
             Frames(rt, 30);
         }},
        {"settings",
         [](eng::Runtime& rt) {
             rt.LoadSceneNow("MainMenu");
             Frames(rt, 5);
             cd::SettingsWindowOpenButton::clickEvent.Raise();
             Frames(rt, 30);
         }},
        {"credits",
         [](eng::Runtime& rt) {
             rt.LoadSceneNow("MainMenu");
             Frames(rt, 5);
             cd::CreditsWindowOpenButton::clickEvent.Raise();
             Frames(rt, 30);
         }},
        {"pause",
         [](eng::Runtime& rt) {
             VsMatch(rt);
             cd::PauseEnterButton::clickEvent.Raise();
             Frames(rt, 30);
         }},
        {"result",
         [](eng::Runtime& rt) {
             VsMatch(rt);
             cd::content::TheMatchSetup().FinishVsMatch(cd::Side::right);
             Frames(rt, 90);
         }},
    };
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::sdl::GameOptions size;
    std::vector<std::string> sizeArgs;
    std::filesystem::path out = ".";
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--out")
            out = args[i + 1];
        else
            sizeArgs.insert(sizeArgs.end(), {args[i], args[i + 1]});
    }
    std::string error;
    if (args.size() % 2 || !eng::sdl::ParseOptions(sizeArgs, size, error)) {
        std::fprintf(stderr, "usage: crate-duel-shots [--size WxH] [--out DIR] %s\n",
                     error.c_str());
        return 2;
    }
    eng::Settings::Instance().Open(eng::DataDirectory());
    cd::RegisterContent();
    eng::sdl::DisplayOptions o;
    o.width = size.width, o.height = size.height, o.sizeGiven = true, o.offscreen = true;
    eng::sdl::Display display(o);
    if (!display.ok()) {
        std::fprintf(stderr, "crate-duel-shots: %s\n", display.error().c_str());
        return 1;
    }
    std::filesystem::create_directories(out);
    int code = 0;
    eng::Runtime rt;
    eng::Input::InstallInto(rt);
    rt.draw = [&] { display.DrawFrame(rt); };
    for (const Shot& shot : Shots()) {
        cd::content::TheMatch().Reset();
        shot.reach(rt);
        const std::string file = (out / (std::string(shot.name) + ".png")).string();
        if (std::string failed = display.SavePng(file); !failed.empty()) {
            eng::Log::Error("cannot write " + file + ": " + failed);
            code = 1;
        }
    }
    return code;
}
