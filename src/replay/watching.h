#pragma once
// A replay watched in the game: for as long as it lives, the stored settings are a scratch
// and the analytics hear nothing, so watching pays no coins, unlocks nothing and reports
// nothing; the match set-up it overwrote is put back as it ends. The display's frames play
// the recorded steps at the viewer's speed.
//
//   Watching w(replay);
//   if (!w.SetUp(error)) ...   // before the match scene is built
//   w.Attach(runtime);         // once it is, before its first frame
//   ... after each step: w.AfterStep(runtime.scene());
#include <memory>
#include <string>

#include "platform/handle.h"
#include "replay/playback.h"
#include "replay/replay_viewer.h"

namespace cd {
class IAnalytics;
}

namespace cd::replay {

struct KeptMatch;

class Watching {
  public:
    explicit Watching(Replay replay);
    ~Watching();
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;

    // Whether this game can play the replay; false with the reason. The match set-up stays.
    static bool CanPlay(const Replay& replay, std::string& error);

    bool SetUp(std::string& error) { return play_.SetUp(error); }
    void Attach(eng::Runtime& runtime);
    void AfterStep(const eng::Scene& scene);
    const Replay& replay() const { return play_.replay(); }

  private:
    // The next step, when the real seconds owed cover it; < 0 for none this display frame.
    float Pace(float realSeconds);
    void Stop(const std::string& why);

    Playback play_;
    std::unique_ptr<KeptMatch> kept_;
    IAnalytics* analytics_ = nullptr;
    eng::Runtime* runtime_ = nullptr;
    eng::Handle<ReplayViewer> viewer_;
    float owed_ = 0;  // real seconds, at the viewer's speed, not yet played
    bool over_ = false;
};

}  // namespace cd::replay
