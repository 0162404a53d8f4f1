/*
 * Turns --replay FILE into a starting scene and a hook carried by the game options.
 * TakeReplayOption only lifts the file name out of the arguments; JoinReplays reads the file
 * later, and sets the hook even when no file was given.
 */
#include "replay_option.h"

#include <algorithm>
#include <memory>

#include "platform/runtime.h"
#include "replay/game_replays.h"
#include "replay/match_description.h"
#include "replay/replay_store.h"

namespace cd {

bool TakeReplayOption(std::vector<std::string>& args, std::string& file, std::string& error) {
    const auto at = std::find(args.begin(), args.end(), "--replay");
    if (at == args.end()) return true;
    // The end test comes first, so at[1] is not read past the last argument.
    if (at + 1 == args.end() || at[1].empty()) {
        error = "--replay needs a file";
        return false;
    }
    file = at[1];
    args.erase(at, at + 2);
    return true;
}

bool JoinReplays(eng::sdl::GameOptions& options, const std::filesystem::path& home,
                 const std::string& file, std::string& error) {
    std::optional<replay::Replay> watch;
    if (!file.empty()) {
        watch = replay::ReadReplayFile(file, error);
        // Refused before the window opens: what this game cannot play says why.
        if (!watch || !replay::Watching::CanPlay(*watch, error)) return false;
        options.scene = replay::SceneOf(watch->match);
    }
    // Captures by value, because the hook can run after this function's arguments are gone. Its
    // shared_ptr<void> result hands the recorder's ownership to the caller.
    options.withRuntime = [home, watch](eng::Runtime& runtime) -> std::shared_ptr<void> {
        auto replays = std::make_shared<replay::GameReplays>(runtime, home);
        std::string refused;
        if (watch) replays->WatchNext(*watch, refused);
        return replays;
    };
    return true;
}

}  // namespace cd
