#pragma once
// Records a match as it is played: the description and random state as it starts, then each
// frame's step, every command of the people's sides at its frame, and a check value about
// every game second until the match is decided.
//
//   replay::Recorder rec;          // before the match scene loads
//   ... load the scene ...
//   rec.Attach(runtime);           // before its first frame
//   ... after each frame: rec.AfterFrame(runtime.scene());
//   Replay r = rec.Finish();
#include <functional>
#include <memory>

#include "replay/replay_file.h"

namespace eng {
class Runtime;
class Scene;
}  // namespace eng

namespace cd::replay {

struct Tape;

class Recorder {
  public:
    // Takes the random state: the scene's build draws from it.
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Takes the match description, and listens to the loaded match's Players' controls, to
    // its pause and to its save-me offer.
    void Attach(eng::Runtime& runtime);
    void AfterFrame(const eng::Scene& scene);
    // The replay so far; the recorder may go on.
    Replay Finish() const;

  private:
    std::shared_ptr<Tape> tape_;
    // The save-me advert's readiness as the recorder found it: put back as it ends.
    std::function<bool()> advertReady_;
    bool attached_ = false;
};

}  // namespace cd::replay
