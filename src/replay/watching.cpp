#include "replay/watching.h"

#include <algorithm>
#include <array>

#include "content/match_assets.h"
#include "controls/control_tutorials.h"
#include "core/analytics.h"
#include "platform/entity.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "ui/pause_screen.h"

namespace cd::replay {

namespace {
// A hitch is caught up this far at most; the rest of it is dropped, as a frame's time is.
constexpr float kMostOwed = 0.25f;
}  // namespace

// What a watched match overwrites of the match set-up in memory: the replay's set-up, and its
// result, score, coins and lost perks.
struct KeptMatch {
    struct Side {
        const eng::Template* fighter;
        SidePerkSlots perks;
        int score;
    };
    GameMode mode;
    int killsToWin;
    const BossLevelData* level;
    const eng::Template* arena;
    bool isPlayerWon, hadPreviousGame;
    cd::Side vsWinner;
    std::array<Side, 2> sides;
    float coins, coinsMultiplier, matchCoins;

    KeptMatch() {
        const MatchSetup& s = content::TheMatchSetup();
        mode = s.mode, killsToWin = s.killsToWin, level = s.levelData, arena = s.vsLevelInst;
        isPlayerWon = s.isPlayerWon, hadPreviousGame = s.hadPreviousGame, vsWinner = s.vsWinner;
        for (cd::Side side : {cd::Side::left, cd::Side::right}) {
            const content::SideValues& v = content::Values(side);
            sides[static_cast<int>(side)] = {v.fighter.value, v.perks, v.score.value};
        }
        coins = content::CoinsAmount().value;
        coinsMultiplier = content::CoinsMultiplier().value;
        matchCoins = content::MatchCoinsAmount().value;
    }
    void PutBack() const {
        MatchSetup& s = content::TheMatchSetup();
        s.mode = mode, s.killsToWin = killsToWin, s.levelData = level, s.vsLevelInst = arena;
        s.isPlayerWon = isPlayerWon, s.hadPreviousGame = hadPreviousGame, s.vsWinner = vsWinner;
        for (cd::Side side : {cd::Side::left, cd::Side::right}) {
            content::SideValues& v = content::Values(side);
            const Side& kept = sides[static_cast<int>(side)];
            v.fighter.value = kept.fighter;
            v.perks.slots = kept.perks.slots;
            v.perks.cache = kept.perks.cache;
            v.score.value = kept.score;
        }
        content::CoinsAmount().value = coins;
        content::CoinsMultiplier().value = coinsMultiplier;
        content::MatchCoinsAmount().value = matchCoins;
    }
};

bool Watching::CanPlay(const Replay& replay, std::string& error) {
    const KeptMatch kept;
    const bool can = Playback(replay).SetUp(error);
    kept.PutBack();
    return can;
}

Watching::Watching(Replay replay)
    : play_(std::move(replay)),
      kept_(std::make_unique<KeptMatch>()),
      analytics_(Analytics::Install(nullptr)) {
    eng::Settings::Instance().BeginScratch();
}

Watching::~Watching() {
    if (runtime_) runtime_->pace = nullptr;
    eng::Settings::Instance().EndScratch();
    Analytics::Install(analytics_);
    kept_->PutBack();
}

void Watching::Attach(eng::Runtime& runtime) {
    runtime_ = &runtime;
    play_.Attach(runtime);
    // The match's own pause would stop its clock under the recorded steps: the bar pauses.
    if (auto* pause = runtime.scene().FindFirst<PauseScreen>()) pause->entity().SetActive(false);
    // The hint under the scoreboard is for the person playing; the bar takes its place.
    if (auto* hint = runtime.scene().FindFirst<ChangeControlsTutorial>())
        hint->entity().SetActive(false);
    viewer_ = runtime.scene().Instantiate(ReplayViewerTemplate()).GetComponent<ReplayViewer>();
    runtime.pace = [this](float realSeconds) { return Pace(realSeconds); };
}

float Watching::Pace(float realSeconds) {
    const ReplayViewer* viewer = viewer_.Get();
    if (over_ || (viewer && viewer->Paused())) {
        owed_ = 0;
        return -1;
    }
    owed_ = std::min(owed_ + realSeconds * (viewer ? viewer->Speed() : 1), kMostOwed);
    const float next = play_.PeekStep();
    if (next < 0) {
        Stop("");
        return -1;
    }
    // Half a step early or late is as near as a display frame gets: a 120 Hz display plays
    // a 60 fps recording every other frame, never two in one and none in the next.
    if (owed_ < next / 2) return -1;
    owed_ -= next;
    return play_.NextStep();
}

void Watching::AfterStep(const eng::Scene& scene) {
    if (!over_ && !play_.AfterFrame(scene)) {
        eng::Log::Warning(play_.Error());
        Stop(play_.Error());
    }
}

void Watching::Stop(const std::string& why) {
    over_ = true;
    if (ReplayViewer* viewer = viewer_.Get()) viewer->Stop(why);
}

}  // namespace cd::replay
