// Crate Duel: parse the command line, open the player's storage and log, register the
// scenes and hand over to the SDL main loop.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "net/curl_post.h"
#include "net/online/enet_transport.h"
#include "online_option.h"
#include "platform/log.h"
#include "platform/sdl/game_loop.h"
#include "platform/settings.h"
#include "replay_option.h"
#include "services/analytics/game_service.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::sdl::GameOptions options;
    std::string error, replayFile;
    if (!cd::TakeReplayOption(args, replayFile, error) || !cd::TakeOnlineOption(args, error) ||
        !eng::sdl::ParseOptions(args, options, error)) {
        std::fprintf(stderr, "crate-duel: %s\n%s%s%s", error.c_str(), eng::sdl::UsageText().c_str(),
                     cd::kReplayUsage, cd::kOnlineUsage);
        return 2;
    }
    if (options.version) {
        std::puts("crate-duel " CRATE_DUEL_VERSION);
        return 0;
    }
    if (options.help) {
        std::fputs(eng::sdl::UsageText().c_str(), stdout);
        std::fputs(cd::kReplayUsage, stdout);
        std::fputs(cd::kOnlineUsage, stdout);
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
    eng::net::InstallEnet();
    cd::RegisterContent();
    if (!cd::JoinReplays(options, home, replayFile, error)) {
        std::fprintf(stderr, "crate-duel: %s\n", error.c_str());
        return 1;
    }
    const int exitCode = eng::sdl::RunGame(options, cd::kFirstScene);
    cd::StopGameAnalytics();
    return exitCode;
}
