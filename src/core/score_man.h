#pragma once
// Counts the kills of a vs match and ends it when a side reaches the kills to win.
#include "core/side.h"
#include "core/variables.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

struct MatchSetup;

class ScoreMan : public eng::Component {
  public:
    IntVariable* leftScoreRef = nullptr;
    IntVariable* rightScoreRef = nullptr;
    MatchSetup* matchSetup = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("leftScoreRef", leftScoreRef);
        links.Need("rightScoreRef", rightScoreRef);
        links.Need("matchSetup", matchSetup);
    }
    bool isFinished = false;

    void onFighterDied(Side s);

  protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace cd
