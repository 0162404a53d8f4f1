/*
 * Records one match, or plays a recorded one back, through the autopilot match's hooks. Load comes
 * before Hook, which chooses playback when a replay was loaded, and Finish comes after the match.
 * The hooks capture this object by pointer, so it must neither move nor die before the match is
 * over.
 */
#include "replay_files.h"

#include "content/bosses/story_levels.h"
#include "core/level_data.h"
#include "platform/runtime.h"
#include "replay/replay_store.h"

namespace cd::sim {

bool ReplayFiles::Load(std::string& error) {
    if (replay.empty()) return true;
    std::optional<replay::Replay> r = replay::ReadReplayFile(replay, error);
    if (!r) return false;
    if (static_cast<GameMode>(r->match.mode) == GameMode::story) {
        const int index = content::Story().Find(r->match.place);
        if (index < 0) {
            error = "this game has no story level \"" + r->match.place + "\"";
            return false;
        }
        level_ = content::Story().Levels()[index];
    }
    playback_ = std::make_unique<replay::Playback>(std::move(*r));
    // Refused now rather than after an empty match; the match sets it up again as it starts.
    return playback_->SetUp(error);
}

void ReplayFiles::Hook(AutopilotMatchOptions& o) {
    if (playback_) {
        o.maxSeconds = 1e9f;  // the replay ends the match where the recording ended
        o.beforeLoad = [this] { playback_->SetUp(stopped_); };
        o.beforeFirstFrame = [this](eng::Runtime& rt) { playback_->Attach(rt); };
        // Once stopped_ holds a reason, every later step is -1 instead of the recorded one.
        o.frameStep = [this] { return stopped_.empty() ? playback_->NextStep() : -1.0f; };
        // The caller's own afterFrame is copied before it is replaced, so it still runs after each
        // check.
        o.afterFrame = [this, after = o.afterFrame] {
            if (!playback_->AfterFrame(eng::Runtime::Current().scene()))
                stopped_ = playback_->Error();
            if (after) after();
        };
    } else if (!record.empty()) {
        o.beforeLoad = [this] { recorder_.emplace(); };
        o.beforeFirstFrame = [this](eng::Runtime& rt) { recorder_->Attach(rt); };
        o.afterFrame = [this, after = o.afterFrame] {
            recorder_->AfterFrame(eng::Runtime::Current().scene());
            if (after) after();
        };
    }
}

bool ReplayFiles::Finish(std::string& error) {
    if (playback_) {
        error = stopped_;
        return stopped_.empty();
    }
    // The recorder is created only in beforeLoad, so without a recorded match there is nothing to
    // write.
    if (!recorder_) return true;
    error = replay::WriteReplayFile(record, recorder_->Finish());
    return error.empty();
}

}  // namespace cd::sim
