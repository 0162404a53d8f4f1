#pragma once
// The title screen: shown on the first visit to the menu; on a return from a match it stays
// hidden and has the mode just played reopen its set-up screen.
#include "core/side.h"
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class AnimatedUIScreen;
struct MatchSetup;

class MainMenuScreen : public eng::Component {
  public:
    static inline eng::Event<GameMode> forceModeChosenEvent;

    eng::Entity* contentTr = nullptr;
    MatchSetup* matchSetup = nullptr;
    AnimatedUIScreen* animationScreen = nullptr;  // its own entity's when left null

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

  private:
    void makeOn();
    void makeOff();
};

}  // namespace cd
