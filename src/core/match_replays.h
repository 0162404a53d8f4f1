#pragma once
// The replays of the game's own matches, as the result screen offers them: installed by the
// game, which records every match it plays. With none installed (tests, tools) there is
// nothing to watch, and the result screen offers nothing.
namespace cd {

class IMatchReplays {
  public:
    virtual ~IMatchReplays() = default;
    // Whether the match in the running scene, played or watched, can be watched again.
    virtual bool CanWatchAgain() const = 0;
    // Leaves the scene to watch that match from its start.
    virtual void WatchAgain() = 0;
};

namespace MatchReplays {
// Replaces the service; returns the one before (nullptr when none was installed).
IMatchReplays* Install(IMatchReplays* replays);
IMatchReplays* Installed();
}  // namespace MatchReplays

}  // namespace cd
