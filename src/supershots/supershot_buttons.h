#pragma once
// The side's two on-screen supershot buttons. A press raises a global, side-tagged click that
// the side's input source passes on to its fighter; the use button also shows whether the
// side holds a supershot and which one fires next.
#include "core/side.h"
#include "input/side_buttons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/image.h"
#include "platform/graphics/ui/pointer_handlers.h"
#include "platform/links.h"
#include "platform/math.h"

namespace eng {
class UIImage;
}

namespace cd {

struct SupershotVariable;

// What both buttons share: the press, and a squeeze while a finger holds them.
class SupershotButtonBase : public eng::Component,
                            public eng::IPointerDownHandler,
                            public eng::IPointerUpHandler {
  public:
    Side side = Side::left;
    float pressedScale = 0.88f;

    virtual void ON_CLICK() = 0;

    void OnPointerDown(const eng::PointerEventData&) override;
    void OnPointerUp(const eng::PointerEventData&) override;

  protected:
    void OnCreate() override { idleScale_ = entity().localScale; }
    void OnDisable() override { entity().localScale = idleScale_; }

  private:
    eng::Vec2 idleScale_{1, 1};
};

class SupershotUseButton : public SupershotButtonBase {
  public:
    static inline eng::Event<Side>& clickEvent = SupershotCommands::useEvent;

    eng::UIImage* bkgImg = nullptr;
    const eng::Sprite* bkgEmpty = nullptr;
    const eng::Sprite* bkgOccupied = nullptr;
    eng::UIImage* iconImg = nullptr;
    const SupershotVariable* current = nullptr;
    const eng::Sprite* iconEmpty = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("bkgImg", bkgImg);
        links.Need("bkgEmpty", bkgEmpty);
        links.Need("bkgOccupied", bkgOccupied);
        links.Need("iconImg", iconImg);
        links.Need("current", current);
        links.Need("iconEmpty", iconEmpty);
    }

    void ON_CLICK() override { clickEvent.Raise(side); }

  protected:
    void OnFrame() override;
};

class SupershotSwitchButton : public SupershotButtonBase {
  public:
    static inline eng::Event<Side>& clickEvent = SupershotCommands::switchEvent;

    void ON_CLICK() override { clickEvent.Raise(side); }
};

}  // namespace cd
