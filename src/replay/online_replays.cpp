/*
 * Records online matches through three hooks that must run in order, since the later two use the
 * recorder unchecked: building creates it, playing attaches it and follows each step, and
 * outOfStep stores the replay and drops it.
 */
#include "replay/online_replays.h"

#include <optional>

#include "content/online/online_match.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "replay/recorder.h"
#include "replay/replay_store.h"

namespace cd::replay {

void KeepOutOfStepOnlineReplays(const std::filesystem::path& home) {
    struct Recording {
        std::optional<Recorder> recorder;
        eng::Subscription stepped;
    };
    // Static, so that it lasts beyond this call and all three hooks share it; building replaces
    // the recorder of a match that stayed in step.
    static Recording now;
    content::InstallOnlineReplayHooks({
        .building = [] { now.recorder.emplace(); },
        .playing =
            [](eng::Runtime& rt) {
                now.recorder->Attach(rt);
                now.stepped =
                    rt.stepEndedEvent.Subscribe([&rt] { now.recorder->AfterFrame(rt.scene()); });
            },
        .outOfStep =
            [home] {
                std::string error;
                const std::filesystem::path file = KeepReplay(home, now.recorder->Finish(), error);
                if (file.empty())
                    eng::Log::Warning("cannot keep the out-of-step match's replay: " + error);
                else
                    eng::Log::Info("kept the out-of-step match's replay as " + file.string());
                // The step handler reads now.recorder, so it is unsubscribed before the recorder
                // goes.
                now.stepped.Reset();
                now.recorder.reset();
            },
    });
}

}  // namespace cd::replay
