/*
 * Plays one versus match between two autopilots and reports how it ended. It swaps autopilot
 * templates into the shared side assets, loads the scene, steps frames with a fixed time step
 * until the score finishes or time runs out, then reads the results and puts the shared assets
 * back.
 */
#include "content/autopilot_match.h"

#include "content/autopilot_fighter_input.h"
#include "content/match_assets.h"
#include "content/scenes.h"
#include "core/coins_bank.h"
#include "core/player.h"
#include "core/score_man.h"
#include "platform/runtime.h"
#include "platform/time.h"

namespace cd {

AutopilotMatchResult RunAutopilotMatch(const AutopilotMatchOptions& options) {
    static const bool registered = [] {
        RegisterContent();
        return true;
    }();
    (void)registered;

    // These assets are shared by the process, so their old values are kept and restored at the
    // end; otherwise the next match would wrap an already wrapped template.
    MatchSetup& setup = content::TheMatchSetup();
    FighterVariable& left = content::LeftSide().fighter;
    FighterVariable& right = content::RightSide().fighter;
    const eng::Template* leftWas = left.value;
    const eng::Template* rightWas = right.value;
    const GameMode modeWas = setup.mode;
    setup.mode = GameMode::vs;
    if (leftWas) left.value = &AutopilotTemplate(*leftWas);
    if (rightWas) right.value = &AutopilotTemplate(*rightWas);

    AutopilotMatchResult result;
    {
        eng::Runtime runtime;
        runtime.LoadSceneNow("VsGame");
        for (Player* p : runtime.scene().FindAll<Player>())
            p->entity().AddComponent<AutopilotPlayer>().player = p;
        ScoreMan* score = runtime.scene().FindFirst<ScoreMan>();
        // Zero or negative fps falls back to 60. The limit below counts game time: at 30 fps, 10
        // seconds is about 300 frames.
        const float dt = 1.0f / (options.fps > 0 ? options.fps : 60.0f);
        while (score && !score->isFinished && eng::Time::time < options.maxSeconds) {
            runtime.Frame(dt);
            ++result.frames;
            if (options.afterFrame) options.afterFrame();
        }
        result.finished = score && score->isFinished;
        result.winner = setup.VsWinner();
        result.leftKills = content::LeftSide().score.value;
        result.rightKills = content::RightSide().score.value;
        result.duration = eng::Time::time;
        // Read inside the block, while the runtime and its scene still exist.
        if (CoinsBank* bank = CoinsBank::Instance.Get()) result.coins = bank->matchCoinsAmount;
    }
    left.value = leftWas;
    right.value = rightWas;
    setup.mode = modeWas;
    return result;
}

}  // namespace cd
