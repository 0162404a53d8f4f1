#include "testing/autopilot_match.h"

#include "content/match_assets.h"
#include "content/scenes.h"
#include "core/coins_bank.h"
#include "core/player.h"
#include "core/player_controls.h"
#include "core/score_man.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "testing/code_driven_player_controls.h"

namespace cd {

AutopilotMatchResult RunAutopilotMatch(const AutopilotMatchOptions& options) {
    static const bool registered = [] {
        RegisterContent();
        return true;
    }();
    (void)registered;

    MatchSetup& setup = content::TheMatchSetup();
    const GameMode modeWas = setup.mode;
    setup.mode = GameMode::vs;

    AutopilotMatchResult result;
    {
        eng::Runtime runtime;
        runtime.LoadSceneNow("VsGame");
        // Both sides are handed to code before the first frame, so no device ever drives them.
        for (Player* p : runtime.scene().FindAll<Player>()) {
            IPlayerControls* person = p->Controls();
            p->UseControls(p->entity().AddComponent<CodeDrivenPlayerControls>());
            if (auto* c = dynamic_cast<eng::Component*>(person)) c->Destroy();
        }
        ScoreMan* score = runtime.scene().FindFirst<ScoreMan>();
        const float dt = 1.0f / (options.fps > 0 ? options.fps : 60.0f);
        while (score && !score->isFinished && eng::Time::time < options.maxSeconds) {
            runtime.Frame(dt);
            ++result.frames;
            if (options.afterFrame) options.afterFrame();
        }
        result.finished = score && score->isFinished;
        result.winner = setup.VsWinner();
        result.leftKills = content::Values(Side::left).score.value;
        result.rightKills = content::Values(Side::right).score.value;
        result.duration = eng::Time::time;
        if (CoinsBank* bank = CoinsBank::Instance.Get()) result.coins = bank->matchCoinsAmount;
    }
    setup.mode = modeWas;
    return result;
}

}  // namespace cd
