// Crate Duel: parse the command line, open the player's storage and log, register the
// scenes and hand over to the SDL main loop.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "net/curl_post.h"
#include "platform/log.h"
#include "platform/sdl/game_loop.h"
#include "platform/settings.h"
#include "services/analytics/game_service.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::sdl::GameOptions options;
    std::string error;
    if (!eng::sdl::ParseOptions(args, options, error)) {
        std::fprintf(stderr, "crate-duel: %s\n%s", error.c_str(), eng::sdl::UsageText().c_str());
        return 2;
    }
    if (options.version) {
        std::puts("crate-duel " CRATE_DUEL_VERSION);
        return 0;
    }
    if (options.help) {
        std::fputs(eng::sdl::UsageText().c_str(), stdout);
        return 0;
    }
    // The log first: what the settings find wrong must reach the file a bug report sends.
    eng::Log::OpenFile(eng::StateDirectory() / "crate-duel.log");
    const std::filesystem::path home = eng::DataDirectory();
    // One game at a time on a home: a second one would undo the first one's coins.
    if (!eng::Settings::Instance().Open(home)) {
        std::fprintf(stderr, "crate-duel: the game is already running (its home %s is in use)\n",
                     home.c_str());
        return 1;
    }
    eng::net::InstallCurl();
    cd::RegisterContent();
    const int exitCode = eng::sdl::RunGame(options, cd::kFirstScene);
    cd::StopGameAnalytics();
    return exitCode;
}
