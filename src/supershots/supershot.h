#pragma once
// The component on every supershot template. Firing copies the template into the scene and
// calls Use; the effect component beside it runs, and when it reports done the copy goes.
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/image.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/runtime.h"

namespace cd {

class Fighter;
class ISupershotDoneable;

class Supershot : public eng::Component {
  public:
    // Raised by every copy as it is fired, with its template's name: what a match used.
    static eng::Event<const std::string&>& firedEvent() { return eng::SceneService<Fired>().event; }

    eng::Event<Fighter*> usedEvent;
    const eng::Sprite* iconSprite = nullptr;
    eng::Handle<Fighter> fighter;
    ISupershotDoneable* doneable = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("doneable", doneable); }

    const eng::Sprite* Icon() const { return iconSprite; }

    // Binds the copy to its firing fighter and starts its effect (synchronously).
    void Use(Fighter* f);
    void onSupershotDone();
    void selfDestroy();

  protected:
    void OnDestroy() override;

  private:
    struct Fired {
        eng::Event<const std::string&> event;
    };

    eng::Subscription doneSub_;
};

}  // namespace cd
