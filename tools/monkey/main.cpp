// crate-duel-monkey: the real game, offscreen, played by a monkey (monkey.h) through every
// scene it can reach. Exit 0 when its events found nothing; 1 on an error line or a stuck
// game; a crash or a sanitizer finding ends it with the event it had got to. Every failure
// names the seed and the event, so the same command plays it again.
#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/scenes.h"
#include "monkey.h"
#include "platform/log.h"
#include "platform/sdl/game_loop.h"
#include "platform/settings.h"
#include "replay/game_replays.h"
#include "testing/tool_flags.h"
#include "testing/tool_home.h"

namespace {

struct Options {
    long events = 10000;
    std::uint64_t seed = 1;
};

void PrintHelp() {
    std::puts(
        "usage: crate-duel-monkey [options]\n"
        "Plays the real game offscreen with random keys, pad buttons, touches, drags, window\n"
        "resizes, focus changes and pads plugged in and out, through every scene it reaches.\n"
        "  --events N  events to send (10000)\n"
        "  --seed S    random seed; the same seed sends the same events (1)\n"
        "  --help      this list\n"
        "Fails (exit 1) on an error line in the log, or when no scene changes and nothing\n"
        "changes on screen for 60 game seconds; a crash or a sanitizer finding names the event\n"
        "it happened at. Data goes to $CRATE_DUEL_HOME when set, else to a temporary directory.");
}

cd::monkey::Monkey* theMonkey = nullptr;
std::uint64_t theSeed = 0;

// Async-signal-safe: the event number and seed of a crash, before the default action.
void SayWhere() {
    char line[160];
    const int n =
        std::snprintf(line, sizeof line, "crate-duel-monkey: died at event %ld (--seed %llu)\n",
                      theMonkey ? theMonkey->Sent() : 0L, static_cast<unsigned long long>(theSeed));
    if (n > 0) (void)!write(2, line, static_cast<std::size_t>(n));
}

void OnCrash(int sig) {
    SayWhere();
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

// The sanitizers call this as they end the process after a report (asan builds only).
extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

int main(int argc, char** argv) {
    Options opt;
    using cd::ParseNumber;
    static constexpr cd::ToolFlag<Options> kFlags[] = {
        {"--events", "a whole number from 1 to 1000000000",
         [](std::string_view v, Options& to) {
             return ParseNumber(v, 1L, 1000000000L, to.events);
         }},
        {"--seed", "a whole number from 0 to 18446744073709551615",
         [](std::string_view v, Options& to) {
             return ParseNumber(v, std::uint64_t{0}, UINT64_MAX, to.seed);
         }},
    };
    if (!cd::ReadToolFlags("crate-duel-monkey", argc, argv, kFlags, opt, PrintHelp)) return 2;
    eng::Log::SetQuiet(true);

    cd::ToolHome toolHome("crate-duel-monkey");
    if (toolHome.Path().empty()) {
        std::fprintf(stderr, "crate-duel-monkey: %s\n", toolHome.Error().c_str());
        return 1;
    }
    eng::Log::OpenFile(toolHome.Path() / "crate-duel.log");
    if (!toolHome.OpenSettings()) {
        std::fprintf(stderr, "crate-duel-monkey: %s\n", toolHome.Error().c_str());
        return 2;
    }

    cd::monkey::Monkey monkey(opt.seed, opt.events);
    theMonkey = &monkey;
    theSeed = opt.seed;
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) signal(sig, OnCrash);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SayWhere);
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) monkey.Fail("error line: " + std::string(line));
    });
    eng::sdl::AddModule(monkey);
    cd::RegisterContent();

    eng::sdl::GameOptions game;
    game.screenshot = (toolHome.Path() / "monkey-last-frame.png").string();  // offscreen
    game.frames = INT_MAX;
    game.width = 320, game.height = 180, game.sizeGiven = true;
    // The game's replays, as the game has them: every match recorded, watch again on its result.
    game.withRuntime = [home = toolHome.Path()](eng::Runtime& rt) -> std::shared_ptr<void> {
        return std::make_shared<cd::replay::GameReplays>(rt, home);
    };
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device wanted, and none warned about
    // The game may quit itself (a menu's quit): it is started again until the events are sent.
    int code = 0;
    while (!monkey.Done() && code == 0) code = eng::sdl::RunGame(game, cd::kFirstScene);
    theMonkey = nullptr;  // a report from here on (a leak check at exit) is after every event
    eng::Log::SetSink({});
    eng::Settings::Instance().Flush();
    eng::Settings::Instance().Reset();
    eng::Log::CloseFile();
    if (!monkey.Failure().empty()) {
        std::fprintf(stderr, "crate-duel-monkey: failed at event %ld (--seed %llu): %s\n",
                     monkey.FailedAt(), static_cast<unsigned long long>(opt.seed),
                     monkey.Failure().c_str());
        return 1;
    }
    if (code != 0) {
        std::fprintf(stderr,
                     "crate-duel-monkey: the game exited with %d at event %ld (--seed %llu)\n",
                     code, monkey.Sent(), static_cast<unsigned long long>(opt.seed));
        return 1;
    }
    std::string scenes;
    for (const std::string& s : monkey.Scenes()) scenes += (scenes.empty() ? "" : ", ") + s;
    std::printf("crate-duel-monkey: %ld events (--seed %llu), nothing found; scenes: %s\n",
                monkey.Sent(), static_cast<unsigned long long>(opt.seed), scenes.c_str());
    return 0;
}
