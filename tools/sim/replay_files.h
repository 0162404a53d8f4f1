#pragma once
// The simulator's --record FILE and --replay FILE: its one match recorded to a file, or a
// file played back headless in place of the planned matches, printing the match line the
// recorded run printed.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "replay/playback.h"
#include "replay/recorder.h"
#include "testing/autopilot_match.h"

namespace cd::sim {

class ReplayFiles {
  public:
    std::string record, replay;  // the files; empty: none

    // Reads the file to play; false, with the reason in `error`, when it is refused.
    bool Load(std::string& error);
    bool Playing() const { return playback_ != nullptr; }
    // The story level the replay plays; nullptr for a vs match.
    const BossLevelData* Level() const { return level_; }
    // Hooks the match: records it, or plays the replay in it.
    void Hook(AutopilotMatchOptions& options);
    // After the match: writes the recording, or says why the replay stopped early; false
    // with the reason in `error` on failure.
    bool Finish(std::string& error);

  private:
    std::optional<replay::Recorder> recorder_;
    std::unique_ptr<replay::Playback> playback_;
    const BossLevelData* level_ = nullptr;
    std::string stopped_;
};

}  // namespace cd::sim
