// Crate Duel: parse the command line, open the player's storage and log, register the
// scenes and hand over to the SDL main loop.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/online/online_window.h"
#include "content/scenes.h"
#include "net/curl_post.h"
#include "net/online/enet_transport.h"
#include "online/connector.h"
#include "platform/log.h"
#include "platform/sdl/game_loop.h"
#include "platform/settings.h"
#include "replay/online_replays.h"
#include "services/analytics/game_service.h"

namespace {

const char* const kOnlineUsage =
    "  --host [PORT]          host an online match on PORT (7777) as the menu opens\n"
    "  --join HOST[:PORT]     join the online match hosted at HOST (port 7777)\n";

// Takes --host [PORT] and --join HOST[:PORT] out of `args` for the online window to act on as
// the menu opens; false, with `error` set, for a malformed one.
bool TakeOnlineOptions(std::vector<std::string>& args, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool host = args[i] == "--host";
        if (!host && args[i] != "--join") continue;
        const bool valued = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
        if (!host && !valued) return error = "--join wants an address, as in 192.168.1.20", false;
        const std::string value = valued ? args[i + 1] : "";
        std::optional<cd::content::Address> address =
            host ? cd::content::ReadAddress("localhost:" + value, cd::online::kDefaultPort)
                 : cd::content::ReadAddress(value, cd::online::kDefaultPort);
        if (!address || (host && valued && value.find(':') != std::string::npos))
            return error = args[i] + " cannot use \"" + value + "\"", false;
        cd::content::RequestOnlineAtStart({host, *address});
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i + (valued ? 2 : 1)));
        --i;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::sdl::GameOptions options;
    std::string error;
    if (!TakeOnlineOptions(args, error) || !eng::sdl::ParseOptions(args, options, error)) {
        std::fprintf(stderr, "crate-duel: %s\n%s%s", error.c_str(), eng::sdl::UsageText().c_str(),
                     kOnlineUsage);
        return 2;
    }
    if (options.version) {
        std::puts("crate-duel " CRATE_DUEL_VERSION);
        return 0;
    }
    if (options.help) {
        std::fputs(eng::sdl::UsageText().c_str(), stdout);
        std::fputs(kOnlineUsage, stdout);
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
    cd::replay::KeepOutOfStepOnlineReplays(home);
    cd::RegisterContent();
    const int exitCode = eng::sdl::RunGame(options, cd::kFirstScene);
    cd::StopGameAnalytics();
    return exitCode;
}
