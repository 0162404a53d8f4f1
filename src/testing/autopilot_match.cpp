/*
 * Plays whole matches frame by frame until a finish condition, the time cap or a caller's hook
 * stops them, then reads out the score. Run owns the runtime and the loop; the vs and story entry
 * points fill in the shared match setup first and hand Run two callbacks, one telling when the
 * match is over and one filling in winner and kills. Both are called while the runtime is alive,
 * so they can look into its scene.
 */
#include "testing/autopilot_match.h"

#include <algorithm>
#include <array>
#include <functional>

#include "bosses/boss_father.h"
#include "bosses/staged_boss.h"
#include "content/bosses/story_levels.h"
#include "content/match_assets.h"
#include "content/scenes.h"
#include "core/coins_bank.h"
#include "core/fighter.h"
#include "core/level_data.h"
#include "core/player.h"
#include "core/player_controls.h"
#include "core/scene_names.h"
#include "core/score_man.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "testing/code_driven_player_controls.h"

namespace cd {

namespace {

// Plays the scene until `finished` holds or the cap passes, every person's side handed to
// code before the first frame so no device ever drives it. `score` fills in the kills.
AutopilotMatchResult Run(const char* sceneName, const AutopilotMatchOptions& options,
                         const std::function<bool()>& finished,
                         const std::function<void(AutopilotMatchResult&)>& score) {
    static const bool registered = [] {
        RegisterContent();
        return true;
    }();
    (void)registered;

    AutopilotMatchResult result;
    eng::Runtime runtime;
    if (options.beforeLoad) options.beforeLoad();
    // The autopilot's whims are drawn apart from the game's stream, so the match plays back
    // from its commands alone; seeded from that stream as the match starts.
    std::array<eng::Random::Stream, 2> whims;
    // Read after beforeLoad, so a random state put in place there also decides these seeds. Side 0
    // packs state words 0 and 2, side 1 words 1 and 3; adding the side number keeps the seeds
    // apart even when all four words are equal.
    const eng::Random::State state = eng::Random::GetState();
    for (int side = 0; side < 2; ++side)
        whims[side].Seed((std::uint64_t{state[side]} << 32 | state[side + 2]) + side);
    runtime.LoadSceneNow(sceneName);
    for (Player* p : runtime.scene().FindAll<Player>()) {
        IPlayerControls* person = p->Controls();
        IPlayerControls* controls = nullptr;
        if (options.controls) {
            controls = &options.controls(p->entity(), p->PlayerSide());
        } else {
            auto& bot = p->entity().AddComponent<CodeDrivenPlayerControls>();
            bot.aiming = options.aimingBot;
            bot.whims = &whims[static_cast<int>(p->side)];
            controls = &bot;
        }
        p->UseControls(*controls);
        // Comes after UseControls, so the Player has its new source before the old one is
        // destroyed. The cast finds the component behind the interface; a source that is no
        // component is left alone.
        if (auto* c = dynamic_cast<eng::Component*>(person)) c->Destroy();
    }
    if (options.beforeFirstFrame) options.beforeFirstFrame(runtime);
    const float dt = 1.0f / (options.fps > 0 ? options.fps : 60.0f);
    // The tests run left to right and stop at the first that fails, so beforeFrame is not called
    // once the match is over or the cap is reached.
    while (!finished() && eng::Time::time < options.maxSeconds &&
           (!options.beforeFrame || options.beforeFrame())) {
        const float step = options.frameStep ? options.frameStep() : dt;
        if (step < 0) break;
        runtime.Frame(step);
        ++result.frames;
        if (options.afterFrame) options.afterFrame();
    }
    // Asked again because the cap or a hook may have ended the loop; score runs afterwards and can
    // overrule the answer, as the vs match does.
    result.finished = finished();
    score(result);
    result.duration = eng::Time::time;
    if (CoinsBank* bank = CoinsBank::Instance()) result.coins = bank->matchCoinsAmount;
    return result;
}

}  // namespace

AutopilotMatchResult RunAutopilotMatch(const AutopilotMatchOptions& options) {
    MatchSetup& setup = content::TheMatchSetup();
    const GameMode modeWas = setup.mode;
    setup.mode = GameMode::vs;
    const ScoreMan* scoreMan = nullptr;
    auto result = Run(
        scenes::kVsGame, options,
        [&] {
            // Looked up on first use, because the scene exists only once Run has loaded it. With
            // no ScoreMan the answer is finished, which ends the loop at once, and the score
            // callback then reports the match as unfinished.
            if (!scoreMan) scoreMan = eng::Runtime::Current().scene().FindFirst<ScoreMan>();
            return !scoreMan || scoreMan->isFinished;
        },
        [&](AutopilotMatchResult& r) {
            r.finished = scoreMan && scoreMan->isFinished;
            r.winner = setup.VsWinner();
            r.leftKills = content::Values(Side::left).score.value;
            r.rightKills = content::Values(Side::right).score.value;
        });
    setup.mode = modeWas;
    return result;
}

AutopilotMatchResult RunAutopilotStoryMatch(const BossLevelData& level,
                                            const AutopilotMatchOptions& options) {
    MatchSetup& setup = content::TheMatchSetup();
    setup.mode = GameMode::story;
    setup.levelData = &level;
    content::Values(Side::right).fighter.value = level.bossInst;
    bool finished = false;
    eng::Subscription finishSub = setup.matchFinishedEvent.Subscribe([&] { finished = true; });
    int furthestStage = 0;
    // The boss is the story director's fighter: it is looked at again only when that fighter
    // changes, not searched for among every entity each frame.
    eng::Handle<BossFather> director;
    eng::Handle<Fighter> boss;
    IStagedBoss* staged = nullptr;
    AutopilotMatchOptions watched = options;
    watched.afterFrame = [&] {
        if (!director) director = eng::Runtime::Current().scene().FindFirst<BossFather>();
        Fighter* fighter = director ? director->currentBossFighter.Get() : nullptr;
        if (boss.Get() != fighter) {
            boss = fighter;
            staged = fighter ? fighter->entity().GetComponent<IStagedBoss>() : nullptr;
        }
        // When the boss is gone and none replaces it, both pointers compared above are null and
        // `staged` keeps its old value; testing `boss` keeps that value from being used.
        if (staged && boss) furthestStage = std::max(furthestStage, staged->CurrentStage());
        if (options.afterFrame) options.afterFrame();
    };
    return Run(
        scenes::kStoryGame, watched, [&] { return finished; },
        [&](AutopilotMatchResult& r) {
            r.furthestStage = furthestStage;
            // A match cut short keeps the defaults, winner left and no kills, so read `finished`
            // before `winner`.
            if (!finished) return;
            // One life each: the person's win is the boss's one death, and the other way round.
            r.winner = setup.IsPlayerWon() ? Side::left : Side::right;
            r.leftKills = setup.IsPlayerWon() ? 1 : 0;
            r.rightKills = 1 - r.leftKills;
        });
}

std::vector<const BossLevelData*> PlanMatches(const std::string& story, int matches,
                                              std::string& error) {
    std::vector<const BossLevelData*> levels{nullptr};
    if (!story.empty()) {
        const StoryChain& chain = content::Story();
        const int index = chain.Find(story);
        levels = story == "all" ? chain.Levels() : std::vector<const BossLevelData*>{};
        if (index >= 0) levels = {chain.Levels()[index]};
        if (levels.empty())
            error = "no story level \"" + story + "\" (a number from 1 to " +
                    std::to_string(chain.Count()) + ", a boss's name, or all)";
    }
    std::vector<const BossLevelData*> plan;
    // Entries are grouped by level: levels A and B with `matches` 2 give A, A, B, B. An empty
    // story has the single level nullptr, so 3 matches give three nullptr entries.
    for (const BossLevelData* level : levels) plan.insert(plan.end(), matches, level);
    return plan;
}

}  // namespace cd
