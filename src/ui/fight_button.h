#pragma once
// Starts the match set up on its screen: usable once both sides can fight; a press reports
// the game start and loads the mode's match scene.
#include <string>

#include "core/analytics.h"
#include "core/scene_names.h"
#include "platform/component.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/links.h"

namespace cd {

struct MatchSetup;

class FightButton : public eng::Component {
  public:
    std::string targetSceneName = scenes::kVsGame;
    MatchSetup* matchSetup = nullptr;
    eng::UIButton* myButton = nullptr;  // found on its entity or its children
    void DeclareLinks(eng::Links& links) const override {
        links.Need("matchSetup", matchSetup);
        links.Need("myButton", myButton);
    }

    void ON_CLICK();
    // The game-start report's parameters for the match as set up.
    static AnalyticsParams GameStartParams(const MatchSetup& setup);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace cd
