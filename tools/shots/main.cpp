// crate-duel-shots: draws every menu screen offscreen and writes one PNG per screen, so the
// look can be checked at any window shape and in any language without playing to each one.
//   CRATE_DUEL_HOME=DIR crate-duel-shots --size 1080x2340 --out SHOTS
// The language is the one stored in DIR/settings.json ("current-language-index"). Without
// CRATE_DUEL_HOME the tool works in a temporary directory, in the first run's language.
// With --boss, the autopilot fights a story level's boss instead and a frame is written every
// --every game seconds (0.5) for --for seconds (30) or until the match ends, so a boss's moves
// can be looked at as they happen:
//   crate-duel-shots --boss Wizzard --every 0.25 --for 60 --seed 3 --out SHOTS
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "content/match_assets.h"
#include "content/online/online_link.h"
#include "content/online/online_window.h"
#include "content/perks/perk_list.h"
#include "content/scenes.h"
#include "content/screens/controls.h"
#include "content/screens/rate_prompt.h"
#include "content/screens/setup_controls.h"
#include "core/match_replays.h"
#include "core/match_setup.h"
#include "core/player.h"
#include "core/scene_names.h"
#include "core/side.h"
#include "net/online/enet_transport.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/sdl/game_loop.h"
#include "platform/sdl/sdl_display.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "replay/game_replays.h"
#include "services/ads_service.h"
#include "services/analytics/game_service.h"
#include "services/rewarded_ads_button.h"
#include "testing/autopilot_match.h"
#include "testing/tool_flags.h"
#include "testing/tool_home.h"
#include "ui/char_pick_button.h"
#include "ui/main_menu_screen.h"
#include "ui/menu_buttons.h"
#include "ui/upgrade_buttons.h"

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

void SettingsWindow(eng::Runtime& rt) {
    rt.LoadSceneNow("MainMenu");
    Frames(rt, 5);
    Press<cd::SettingsWindowOpenButton>(rt, "TitleScreen");
    Frames(rt, 30);
}

// The online window over the versus set-up, a few addresses remembered and one being typed.
void OnlineWindow(eng::Runtime& rt) {
    for (const char* a : {"10.0.0.7:7777", "192.168.178.120:40000"})
        cd::content::RecentAddresses::Remember(*cd::content::ReadAddress(a, 7777));
    VsSetup(rt);
    rt.scene().FindFirst<cd::content::OnlineWindow>()->typed = "192.168.1.20";
    rt.scene().FindEntity("Online")->GetComponent<eng::UIButton>()->Click();
    Frames(rt, 30);
}

void VsMatch(eng::Runtime& rt) {
    rt.LoadSceneNow("VsGame");
    Frames(rt, 60);
}

// The match just played, watched again: the replay's bar over it.
void WatchAgain(eng::Runtime& rt) {
    VsMatch(rt);
    cd::MatchReplays::Installed()->WatchAgain();
    Frames(rt, 40);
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
        {"settings", SettingsWindow},
        {"keys_and_pads",
         [](eng::Runtime& rt) {
             SettingsWindow(rt);
             Press<cd::ControlsWindowOpenButton>(rt, "Settings");
             Frames(rt, 30);
         }},
        {"shop",
         [](eng::Runtime& rt) {
             VsSetup(rt);
             rt.scene().FindEntity("LeftUpgrades")->GetComponent<cd::UpgradeButton>()->ON_CLICK();
             Frames(rt, 30);
         }},
        {"advert",
         [](eng::Runtime& rt) {
             VsSetup(rt);
             Frames(rt, 120);  // the local service's load
             cd::Ads::Service()->Show(cd::RewardedAdsButton::myPlacementId);
             Frames(rt, 150);  // past the skip button's wait
         }},
        {"result_perks_lost",
         [](eng::Runtime& rt) {
             VsMatch(rt);
             const auto perks = cd::content::AllPerks();
             for (std::size_t i = 0; i < 3; ++i)
                 cd::content::Values(cd::Side::left).perks.slots[i].Perk = perks[i];
             cd::content::TheMatchSetup().FinishVsMatch(cd::Side::right);
             Frames(rt, 400);
         }},
        {"save_me",
         [](eng::Runtime& rt) {
             rt.LoadSceneNow("StoryGame");
             Frames(rt, 60);
             cd::Player::offerSaveMeEvent().Raise();
             Frames(rt, 20);
         }},
        {"credits",
         [](eng::Runtime& rt) {
             rt.LoadSceneNow("MainMenu");
             Frames(rt, 5);
             Press<cd::CreditsWindowOpenButton>(rt, "TitleScreen");
             Frames(rt, 30);
         }},
        {"quit",
         [](eng::Runtime& rt) {
             rt.LoadSceneNow("MainMenu");
             Frames(rt, 5);
             rt.scene().FindFirst<cd::MainMenuScreen>()->OnCancel();
             Frames(rt, 30);
         }},
        {"setup_controls",
         [](eng::Runtime& rt) {
             VsSetup(rt);
             Press<cd::content::SetupControlsButton>(rt, "VsSetup");
             Frames(rt, 10);
         }},
        {"pause",
         [](eng::Runtime& rt) {
             VsMatch(rt);
             Press<cd::PauseEnterButton>(rt, "PauseScreen");
             Frames(rt, 30);
         }},
        {"consent",
         [](eng::Runtime& rt) {
             rt.LoadSceneNow(cd::scenes::kConsent);
             Frames(rt, 30);
         }},
        {"rate",
         [](eng::Runtime& rt) {
             cd::MatchSetup& setup = cd::content::TheMatchSetup();
             setup.mode = cd::GameMode::story;
             setup.isPlayerWon = true;
             setup.levelData = cd::content::RatePromptLevel();
             rt.LoadSceneNow("MainMenu");
             Frames(rt, 30);
         }},
        {"online", OnlineWindow},
        {"online_waiting",
         [](eng::Runtime& rt) {
             eng::net::InstallEnet();
             OnlineWindow(rt);
             rt.scene().FindEntity("Host")->GetComponent<eng::UIButton>()->Click();
             Frames(rt, 10);
         }},
        {"online_out_of_step",
         [](eng::Runtime& rt) {
             // The longest of the messages a match that ended early leaves.
             cd::content::TheOnlineLink().Close(
                 {"online_out_of_step", "Out of step at {0} s.", {"123.4"}});
             VsSetup(rt);
         }},
        {"result",
         [](eng::Runtime& rt) {
             VsMatch(rt);
             cd::content::TheMatchSetup().FinishVsMatch(cd::Side::right);
             Frames(rt, 90);
         }},
        {"watch_again", WatchAgain},
    };
    return shots;
}

struct ShotOptions {
    eng::sdl::GameOptions size;
    std::filesystem::path out = ".";
    std::string level;  // empty: the menu screens
    float every = 0.5f, seconds = 30;
    std::uint64_t seed = 1;
};

void PrintHelp() {
    std::puts(
        "usage: crate-duel-shots [options]\n"
        "Draws every menu screen offscreen (title, versus set-up, pick window, settings,\n"
        "credits, quit, consent, rating prompt, keys and pads, controls set-up, pause,\n"
        "result, watch again, online window) as DIR/NAME.png; with --boss, the autopilot's\n"
        "fight against a story boss instead, a PNG every S game seconds\n"
        "(boss_LEVEL_HUNDREDTHS.png).\n"
        "  --size WxH     picture size in pixels (1280x720, at most 8192 a side)\n"
        "  --out DIR      the folder for the pictures, made when missing (.)\n"
        "  --boss LEVEL   a story level's number or its boss's name\n"
        "  --every S      game seconds between two boss pictures, above 0, at most 3600 (0.5)\n"
        "  --for S        game seconds of the boss fight, above 0, at most 3600 (30)\n"
        "  --seed N       random seed of the boss fight (1)\n"
        "  --help         this list\n"
        "A picture is written only to a new or a regular file. The language is the one stored\n"
        "in $CRATE_DUEL_HOME/settings.json when set; else the tool works in a temporary folder,\n"
        "in the first run's language. One program at a time uses a home: while the game or\n"
        "another tool holds it, the tool says so and exits 2.");
}

// Reads the command line; false when it is refused (the reason is on stderr).
bool Parse(int argc, char** argv, ShotOptions& o) {
    static constexpr float kMaxSeconds = 3600;
    static constexpr cd::ToolFlag<ShotOptions> kFlags[] = {
        {"--size", "WIDTHxHEIGHT, at most 8192 pixels a side, as in 1280x720",
         [](std::string_view v, ShotOptions& to) {
             std::string error;
             return eng::sdl::ParseOptions({"--size", std::string(v)}, to.size, error);
         }},
        {"--out", "a folder",
         [](std::string_view v, ShotOptions& to) {
             to.out = v;
             return true;  // made, or refused with exit 1, once the home is open
         }},
        {"--boss", "a story level's number or its boss's name",
         [](std::string_view v, ShotOptions& to) { return !(to.level = v).empty(); }},
        {"--every", "a number of game seconds above 0, at most 3600",
         [](std::string_view v, ShotOptions& to) {
             return cd::ParseNumber(v, 0.0f, kMaxSeconds, to.every) && to.every > 0;
         }},
        {"--for", "a number of game seconds above 0, at most 3600",
         [](std::string_view v, ShotOptions& to) {
             return cd::ParseNumber(v, 0.0f, kMaxSeconds, to.seconds) && to.seconds > 0;
         }},
        {"--seed", "a whole number from 0 to 18446744073709551615",
         [](std::string_view v, ShotOptions& to) {
             return cd::ParseNumber(v, std::uint64_t{0}, UINT64_MAX, to.seed);
         }},
    };
    return cd::ReadToolFlags("crate-duel-shots", argc, argv, kFlags, o, PrintHelp);
}

// Makes the pictures' folder; false, with a message, when it cannot be made.
bool MakeFolder(const std::filesystem::path& out) {
    std::error_code ec;
    if (out.empty()) {
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    } else if (!std::filesystem::create_directories(out, ec) && !ec &&
               !std::filesystem::is_directory(out, ec)) {
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    if (!ec) return true;
    std::fprintf(stderr, "crate-duel-shots: cannot make the folder \"%s\" for the pictures: %s\n",
                 out.c_str(), ec.message().c_str());
    return false;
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
int ShootBossFight(eng::sdl::Display& display, const ShotOptions& boss,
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

int ShootMenus(eng::sdl::Display& display, const std::filesystem::path& home,
               const std::filesystem::path& out) {
    int code = 0;
    eng::Runtime rt;
    eng::Input::InstallInto(rt);
    // As the game records its matches, so the result offers to watch one again.
    cd::replay::GameReplays replays(rt, home);
    rt.draw = [&] { display.DrawFrame(rt); };
    // The screens as the desktop game shows them, with its way out; nothing quits here.
    rt.quit = [] {};
    for (const Shot& shot : Shots()) {
        cd::content::TheMatch().Reset();
        shot.reach(rt);
        if (!Save(display, out / (std::string(shot.name) + ".png"))) code = 1;
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    ShotOptions options;
    if (!Parse(argc, argv, options)) return 2;
    // The fights earn coins: never into the player's own store.
    cd::ToolHome home("crate-duel-shots");
    if (home.Path().empty()) {
        std::fprintf(stderr, "crate-duel-shots: %s\n", home.Error().c_str());
        return 1;
    }
    if (!home.OpenSettings()) {
        std::fprintf(stderr, "crate-duel-shots: %s\n", home.Error().c_str());
        return 2;
    }
    if (!MakeFolder(options.out)) return 1;
    cd::RegisterContent();
    eng::sdl::DisplayOptions o;
    o.width = options.size.width, o.height = options.size.height;
    o.sizeGiven = true, o.offscreen = true;
    eng::sdl::Display display(o);
    if (!display.ok()) {
        std::fprintf(stderr, "crate-duel-shots: %s\n", display.error().c_str());
        return 1;
    }
    const int code = options.level.empty() ? ShootMenus(display, home.Path(), options.out)
                                           : ShootBossFight(display, options, options.out);
    // Written out before the temporary home goes.
    cd::StopGameAnalytics();
    eng::Settings::Instance().Flush();
    eng::Settings::Instance().Reset();
    return code;
}
