// crate-duel-shots: draws every menu screen offscreen and writes one PNG per screen, so the
// look can be checked at any window shape and in any language without playing to each one.
//   CRATE_DUEL_HOME=DIR crate-duel-shots --size 1080x2340 --out SHOTS
// The language is the one stored in DIR/settings.json ("current-language-index"). Without
// CRATE_DUEL_HOME the tool works in a temporary directory, in the first run's language.
// With --boss, the autopilot fights a story level's boss instead and a frame is written every
// --every game seconds (0.5) for --for seconds (30) or until the match ends, so a boss's moves
// can be looked at as they happen:
//   crate-duel-shots --boss Wizzard --every 0.25 --for 60 --seed 3 --out SHOTS
#include <charconv>
#include <cmath>
#include <cstdint>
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
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/sdl/game_loop.h"
#include "platform/sdl/sdl_display.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "testing/autopilot_match.h"
#include "testing/tool_home.h"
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

// Presses the button of type B under the entity `under`, as a click on it would.
template <class B>
void Press(eng::Runtime& rt, const char* under) {
    rt.scene().FindEntity(under)->GetComponentInChildren<B>()->ON_CLICK();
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
             Press<cd::CharPickButton>(rt, "RightPick");
             Frames(rt, 30);
         }},
        {"settings",
         [](eng::Runtime& rt) {
             rt.LoadSceneNow("MainMenu");
             Frames(rt, 5);
             Press<cd::SettingsWindowOpenButton>(rt, "TitleScreen");
             Frames(rt, 30);
         }},
        {"credits",
         [](eng::Runtime& rt) {
             rt.LoadSceneNow("MainMenu");
             Frames(rt, 5);
             Press<cd::CreditsWindowOpenButton>(rt, "TitleScreen");
             Frames(rt, 30);
         }},
        {"pause",
         [](eng::Runtime& rt) {
             VsMatch(rt);
             Press<cd::PauseEnterButton>(rt, "PauseScreen");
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

struct BossShots {
    std::string level;  // empty: the menu screens
    float every = 0.5f, seconds = 30;
    std::uint64_t seed = 1;
};

bool ParsePositive(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0 && out <= 3600;
}

// Writes the frame last drawn; false, with an error line, when the file cannot be written.
bool Save(eng::sdl::Display& display, const std::filesystem::path& file) {
    const std::string failed = display.SavePng(file.string());
    if (failed.empty()) return true;
    eng::Log::Error("cannot write " + file.string() + ": " + failed);
    return false;
}

// Frames of the autopilot's fight against a level's boss, named by game time in
// hundredths of a second: boss_Wizzard_01250.png is 12.5 s in.
int ShootBossFight(eng::sdl::Display& display, const BossShots& boss,
                   const std::filesystem::path& out) {
    std::string error;
    std::vector<const cd::BossLevelData*> plan = cd::PlanMatches(boss.level, 1, error);
    if (plan.size() != 1) {
        std::fprintf(stderr, "crate-duel-shots: %s\n",
                     error.empty() ? "--boss names one level" : error.c_str());
        return 2;
    }
    eng::Random::Seed(boss.seed);
    int code = 0;
    float nextShot = 0;
    cd::AutopilotMatchOptions options;
    options.maxSeconds = boss.seconds;
    options.afterFrame = [&] {
        if (eng::Time::time < nextShot) return;
        nextShot += boss.every;
        eng::Runtime& rt = eng::Runtime::Current();
        display.DrawFrame(rt);
        char name[64];
        std::snprintf(name, sizeof name, "boss_%s_%05ld.png", boss.level.c_str(),
                      std::lround(eng::Time::time * 100));
        if (!Save(display, out / name)) code = 1;
    };
    cd::RunAutopilotStoryMatch(*plan.front(), options);
    return code;
}

int ShootMenus(eng::sdl::Display& display, const std::filesystem::path& out) {
    int code = 0;
    eng::Runtime rt;
    eng::Input::InstallInto(rt);
    rt.draw = [&] { display.DrawFrame(rt); };
    for (const Shot& shot : Shots()) {
        cd::content::TheMatch().Reset();
        shot.reach(rt);
        if (!Save(display, out / (std::string(shot.name) + ".png"))) code = 1;
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::sdl::GameOptions size;
    std::vector<std::string> sizeArgs;
    std::filesystem::path out = ".";
    BossShots boss;
    bool valid = args.size() % 2 == 0;
    for (std::size_t i = 0; valid && i + 1 < args.size(); i += 2) {
        const std::string& value = args[i + 1];
        if (args[i] == "--out")
            out = value;
        else if (args[i] == "--boss")
            boss.level = value;
        else if (args[i] == "--every")
            valid = ParsePositive(value, boss.every);
        else if (args[i] == "--for")
            valid = ParsePositive(value, boss.seconds);
        else if (args[i] == "--seed") {
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), boss.seed);
            valid = ec == std::errc() && end == value.data() + value.size();
        } else
            sizeArgs.insert(sizeArgs.end(), {args[i], value});
    }
    std::string error;
    if (!valid || !eng::sdl::ParseOptions(sizeArgs, size, error)) {
        std::fprintf(stderr,
                     "usage: crate-duel-shots [--size WxH] [--out DIR] [--boss LEVEL [--every S] "
                     "[--for S] [--seed N]] %s\n",
                     error.c_str());
        return 2;
    }
    // The fights earn coins: never into the player's own store.
    const cd::ToolHome home("crate-duel-shots");
    if (home.Path().empty()) {
        std::fprintf(stderr, "crate-duel-shots: %s\n", home.Error().c_str());
        return 1;
    }
    eng::Settings::Instance().Open(home.Path());
    cd::RegisterContent();
    eng::sdl::DisplayOptions o;
    o.width = size.width, o.height = size.height, o.sizeGiven = true, o.offscreen = true;
    eng::sdl::Display display(o);
    if (!display.ok()) {
        std::fprintf(stderr, "crate-duel-shots: %s\n", display.error().c_str());
        return 1;
    }
    std::filesystem::create_directories(out);
    const int code =
        boss.level.empty() ? ShootMenus(display, out) : ShootBossFight(display, boss, out);
    // Written out before the temporary home goes.
    eng::Settings::Instance().Flush();
    eng::Settings::Instance().Reset();
    return code;
}
