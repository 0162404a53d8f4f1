#pragma once
// Plays a replay back: sets the match up as recorded, hands the match's Players to the
// recorded commands and its save-me offer to the recorded one, gives each frame its recorded step,
// and compares the recorded check values as it goes.
//
//   replay::Playback play(replay);
//   if (!play.SetUp(error)) ...     // before the match scene loads
//   ... load the scene ...
//   play.Attach(runtime);           // before its first frame
//   for (float step; (step = play.NextStep()) >= 0;) {
//       runtime.Frame(step);
//       if (!play.AfterFrame(runtime.scene())) ... play.Error()
//   }
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "replay/replay_file.h"

namespace cd {
enum class SaveMeOutcome : std::uint8_t;
}  // namespace cd

namespace eng {
class Runtime;
class Scene;
}  // namespace eng

namespace cd::replay {

struct SideTape;

class Playback {
  public:
    explicit Playback(Replay replay);
    ~Playback();

    // Refuses another build's replay and one naming what this game lacks; else sets the
    // match up and the random state as the recording had them.
    bool SetUp(std::string& error);
    void Attach(eng::Runtime& runtime);
    // The next frame's step, its commands queued for delivery; < 0 once the replay is over.
    float NextStep();
    // The same, queuing nothing: what a display frame still owes must cover it.
    float PeekStep() const;
    // Compares the check values recorded after the frames played so far; false once one
    // differs, with "replay out of step at 12.3 s" in Error().
    bool AfterFrame(const eng::Scene& scene);
    const std::string& Error() const { return error_; }
    const Replay& replay() const { return replay_; }

  private:
    Replay replay_;
    std::size_t next_ = 0;   // the record to read next
    std::uint32_t run_ = 0;  // frames of the current run from the one handed out last
    float step_ = 1.0f / 60;
    std::array<std::shared_ptr<SideTape>, 2> sides_;
    std::string error_;
    // Save me's, due in the frame being played: the advert's readiness as asked, and the
    // offer's outcome, settled with the frame's input.
    std::deque<bool> advertAnswers_;
    std::vector<SaveMeOutcome> saveMeOutcomes_;
    std::function<bool()> advertReady_;  // as Attach found it, put back at the end
    bool attached_ = false;
};

// The reason a replay of another build is refused; empty for this build's.
std::string BuildRefusal(const Replay& replay);

}  // namespace cd::replay
