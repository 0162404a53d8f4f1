#pragma once
// The jetpack supershot's effect: its copy shows what its template carries for two seconds of
// game time, then is done, whatever happened to the fighter meanwhile.
#include "platform/handle.h"
#include "supershots/supershot_effect.h"

namespace cd {

class Fighter;

class Jetpack : public SupershotEffect {
  public:
    static constexpr float kSeconds = 2;

    eng::Handle<Fighter> fighter;

    void onUsedSupershot(Fighter* f) override;
    // Logs the end, then reports done.
    void Done();
};

}  // namespace cd
