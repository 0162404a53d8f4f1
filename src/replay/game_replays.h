#pragma once
// The game's replays: every match it plays is recorded and kept in the data directory's
// replays folder as its scene ends, and the result screen's watch again plays it back. One
// for the game's runtime, which it follows from one scene to the next:
//
//   replay::GameReplays replays(runtime, home);   // before the first scene loads
//   replays.WatchNext(replay, error);             // crate-duel --replay FILE
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/match_replays.h"
#include "platform/event.h"
#include "replay/recorder.h"
#include "replay/watching.h"

namespace cd::replay {

class GameReplays final : public IMatchReplays {
  public:
    GameReplays(eng::Runtime& runtime, std::filesystem::path home);
    ~GameReplays() override;
    GameReplays(const GameReplays&) = delete;
    GameReplays& operator=(const GameReplays&) = delete;

    // Watches `replay` in the next match scene to load (its scene: SceneOf); false, with the
    // reason, for a replay this game cannot play.
    bool WatchNext(Replay replay, std::string& error);

    bool CanWatchAgain() const override { return recorder_ || watching_; }
    void WatchAgain() override;

  private:
    void Building(const std::string& scene);
    void Loaded();
    void StepEnded();
    // Ends the recording and keeps it in the store; the replay, or nothing without one.
    std::optional<Replay> KeepRecording();

    eng::Runtime& runtime_;
    std::filesystem::path home_;
    std::optional<Recorder> recorder_;
    std::unique_ptr<Watching> watching_;
    std::optional<Replay> toWatch_;
    bool watchThisAgain_ = false;
    // The runtime's device input as the match found it: the recorder and the playback wrap it
    // for their match only.
    std::function<void()> pollInput_;
    IMatchReplays* before_ = nullptr;
    eng::Subscription building_, loaded_, stepEnded_;
};

}  // namespace cd::replay
