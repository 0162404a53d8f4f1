#pragma once
// The final kill lands with weight: a short freeze (hit-stop), then slow motion easing back to
// full speed, all counted in real time so it plays the same whatever the time scale does.
// It leaves the time scale at 1 however it ends, so a replay or a new scene starts at speed.
#include "core/match_context.h"
#include "core/match_setup.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"
#include "platform/routine.h"

namespace cd::content {

class MatchFinale : public eng::Component {
  public:
    MatchSetup* matchSetup = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("matchSetup", matchSetup); }
    float freezeSeconds = 0.12f;  // real seconds at a standstill
    float slowSeconds = 0.5f;     // real seconds held at `slowScale`
    float slowScale = 0.25f;
    float easeSeconds = 0.35f;  // real seconds back up to full speed

    bool IsPlaying() const { return playing_; }
    // Raised once the match runs at full speed again: the moment to show the result.
    static eng::Event<>& doneEvent() { return MatchContext::Current().finaleDoneEvent; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Routine Play();
    bool playing_ = false;
};

}  // namespace cd::content
