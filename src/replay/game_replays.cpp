/*
 * Switches between recording a match and playing one back as scenes change, driven by three
 * runtime events. As a match scene is built, Building picks one of the two: the replay waiting in
 * toWatch_, or else a fresh recorder. Loaded attaches it once the scene is there, StepEnded feeds
 * it after each step, and the next build or the destructor ends it. At most one of recorder_ and
 * watching_ is set at a time.
 */
#include "replay/game_replays.h"

#include "core/scene_names.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "replay/match_description.h"
#include "replay/replay_store.h"

namespace cd::replay {

namespace {
bool IsMatchScene(const std::string& scene) {
    return scene == scenes::kVsGame || scene == scenes::kStoryGame;
}
}  // namespace

GameReplays::GameReplays(eng::Runtime& runtime, std::filesystem::path home)
    : runtime_(runtime),
      home_(std::move(home)),
      before_(MatchReplays::Install(this)),
      building_(runtime.sceneBuildingEvent.Subscribe(
          [this](const std::string& scene) { Building(scene); })),
      loaded_(runtime.sceneLoadedEvent.Subscribe([this](const std::string&) { Loaded(); })),
      stepEnded_(runtime.stepEndedEvent.Subscribe([this] { StepEnded(); })) {}

GameReplays::~GameReplays() {
    if (recorder_ || watching_) runtime_.pollInput = pollInput_;
    // A game closed in the middle of a match keeps that match too.
    KeepRecording();
    watching_.reset();
    MatchReplays::Install(before_);
}

std::optional<Replay> GameReplays::KeepRecording() {
    if (!recorder_) return std::nullopt;
    Replay played = recorder_->Finish();
    recorder_.reset();
    std::string error;
    // A failed write only logs a warning: the replay is still returned, so watch again works
    // without the stored file.
    if (KeepReplay(home_, played, error).empty())
        eng::Log::Warning("the match's replay was not kept: " + error);
    return played;
}

bool GameReplays::WatchNext(Replay replay, std::string& error) {
    // Refused now, with the reason, rather than as its scene is built.
    if (!Watching::CanPlay(replay, error)) return false;
    toWatch_ = std::move(replay);
    return true;
}

void GameReplays::WatchAgain() {
    if (!CanWatchAgain()) return;
    // Only marks the wish and loads the scene; Building then takes the replay over, from the
    // finished recording or from the one being watched.
    watchThisAgain_ = true;
    const Replay& replay = watching_ ? watching_->replay() : recorder_->Finish();
    runtime_.LoadScene(SceneOf(replay.match));
}

void GameReplays::Building(const std::string& scene) {
    // The saved input function goes back before the recorder or the playback that wrapped it is
    // destroyed below.
    if (recorder_ || watching_) runtime_.pollInput = pollInput_;
    if (std::optional<Replay> played = KeepRecording(); played && watchThisAgain_)
        toWatch_ = std::move(played);
    if (watching_) {
        if (watchThisAgain_) toWatch_ = watching_->replay();
        watching_.reset();
    }
    watchThisAgain_ = false;
    // A replay is watched in its own scene only: another load meanwhile drops it.
    if (toWatch_ && SceneOf(toWatch_->match) != scene) toWatch_.reset();
    if (!IsMatchScene(scene)) return;
    if (!toWatch_) {
        recorder_.emplace();
        return;
    }
    watching_ = std::make_unique<Watching>(std::move(*toWatch_));
    // Moving out of the optional leaves it engaged, so without this the next match scene would
    // find an emptied replay to watch.
    toWatch_.reset();
    if (std::string error; !watching_->SetUp(error)) {
        eng::Log::Warning("the replay cannot be watched: " + error);
        watching_.reset();
        // The scene is being built regardless, so the match is recorded as an ordinary one
        // instead.
        recorder_.emplace();
    }
}

void GameReplays::Loaded() {
    if (!recorder_ && !watching_) return;
    pollInput_ = runtime_.pollInput;
    if (recorder_) recorder_->Attach(runtime_);
    if (watching_) watching_->Attach(runtime_);
}

void GameReplays::StepEnded() {
    if (recorder_) recorder_->AfterFrame(runtime_.scene());
    if (watching_) watching_->AfterStep(runtime_.scene());
}

}  // namespace cd::replay
