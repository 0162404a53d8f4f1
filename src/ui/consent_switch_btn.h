#pragma once
// The settings' switch for sharing play data: on while the privacy consent is stored. Switching
// it off withdraws the consent (the analytics service forgets what it has not sent, and the
// next start asks again); switching it on gives it back.
#include "ui/on_off_switch.h"

namespace cd {

class ConsentSwitchBtn : public OnOffSwitch {
  public:
    void ON_CLICK() override;

  protected:
    void OnStart() override;
};

}  // namespace cd
