// crate-duel-sim: headless computer-against-computer vs matches. One JSON line per match on
// stdout, then a summary line. Soak runs, balance checks and speed measurements use it.
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "testing/autopilot_match.h"

namespace {

struct Options {
    int matches = 1;
    std::uint64_t seed = 1;
    float maxSeconds = 600;
    float fps = 60;
};

void PrintHelp() {
    std::puts(
        "usage: crate-duel-sim [options]\n"
        "Plays vs matches headless, with a simple bot on both sides.\n"
        "  --matches N      matches to play (1)\n"
        "  --seed S         random seed; the same seed plays the same matches (1)\n"
        "  --max-seconds T  cap on the game seconds of one match (600)\n"
        "  --fps F          frames per game second (60)\n"
        "  --help           this list\n"
        "Data (the coin balance, and crate-duel.log) goes to $CRATE_DUEL_HOME when set, else\n"
        "to a temporary directory that is removed at the end. Warnings and errors also go to\n"
        "stderr.");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            PrintHelp();
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "crate-duel-sim: %s needs a value (see --help)\n", argv[i]);
            return false;
        }
        const char* v = argv[++i];
        char* end = nullptr;
        if (a == "--matches")
            o.matches = static_cast<int>(std::strtol(v, &end, 10));
        else if (a == "--seed")
            o.seed = std::strtoull(v, &end, 10);
        else if (a == "--max-seconds")
            o.maxSeconds = std::strtof(v, &end);
        else if (a == "--fps")
            o.fps = std::strtof(v, &end);
        else {
            std::fprintf(stderr, "crate-duel-sim: unknown option %s (see --help)\n", argv[i - 1]);
            return false;
        }
        if (!end || *end != '\0') {
            std::fprintf(stderr, "crate-duel-sim: bad value \"%s\" for %s\n", v, argv[i - 1]);
            return false;
        }
    }
    if (o.matches < 1 || o.fps <= 0 || o.maxSeconds <= 0) {
        std::fprintf(stderr,
                     "crate-duel-sim: --matches, --fps and --max-seconds must be positive\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) return 2;
    // Info lines would only clutter a soak run's stderr; warnings and errors must be heard.
    eng::Log::SetQuiet(true);

    std::filesystem::path tempHome;
    std::filesystem::path home;
    if (const char* env = std::getenv("CRATE_DUEL_HOME"); env && *env) {
        home = env;
    } else {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "crate-duel-sim-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("crate-duel-sim: temporary directory");
            return 1;
        }
        home = tempHome = pattern;
    }
    eng::Log::OpenFile(home / "crate-duel.log");
    eng::Settings::Instance().Open(home);
    eng::Random::Seed(opt.seed);

    using Clock = std::chrono::steady_clock;
    double totalGame = 0, physicsWall = 0;
    const auto start = Clock::now();
    for (int m = 1; m <= opt.matches; ++m) {
        double matchPhysics = 0;
        cd::AutopilotMatchOptions mo;
        mo.fps = opt.fps;
        mo.maxSeconds = opt.maxSeconds;
        // The engine's physics step: Box2D's solve and keeping bodies and entities in step.
        mo.afterFrame = [&] { matchPhysics = eng::Physics().TotalStepSeconds(); };
        const cd::AutopilotMatchResult r = cd::RunAutopilotMatch(mo);
        physicsWall += matchPhysics;
        totalGame += r.duration;
        const char* winner = !r.finished ? "none" : r.winner == cd::Side::left ? "left" : "right";
        std::printf(
            "{\"match\": %d, \"winner\": \"%s\", \"kills\": {\"left\": %d, \"right\": %d}, "
            "\"duration\": %.1f, \"coins\": %g, \"frames\": %ld}\n",
            m, winner, r.leftKills, r.rightKills, static_cast<double>(r.duration),
            static_cast<double>(r.coins), r.frames);
        std::fflush(stdout);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf(
        "{\"summary\": {\"matches\": %d, \"game_seconds\": %.1f, \"wall_seconds\": %.3f, "
        "\"speedup\": %.0f, \"physics_share\": %.3f}}\n",
        opt.matches, totalGame, wall, wall > 0 ? totalGame / wall : 0.0,
        wall > 0 ? physicsWall / wall : 0.0);

    eng::Settings::Instance().Reset();
    eng::Log::CloseFile();
    if (!tempHome.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempHome, ec);
    }
    return 0;
}
