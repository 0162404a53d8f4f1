#pragma once
// The side's two on-screen supershot buttons. A press raises the button's own side-tagged click
// and issues the side command it is linked to, which the side's input source passes on to its
// fighter; the use button also shows whether the side holds a supershot and which one fires
// next.
#include "core/side.h"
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
    eng::Event<Side> clickEvent;
    eng::Event<Side>* command = nullptr;  // the side command a press issues (SupershotCommands)

    void ON_CLICK();

    void OnPointerDown(const eng::PointerEventData&) override;
    void OnPointerUp(const eng::PointerEventData&) override;
    void DeclareLinks(eng::Links& links) const override;

  protected:
    void OnCreate() override { idleScale_ = entity().localScale; }
    void OnDisable() override { entity().localScale = idleScale_; }

  private:
    eng::Vec2 idleScale_{1, 1};
};

class SupershotUseButton : public SupershotButtonBase {
  public:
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

  protected:
    void OnFrame() override;
};

class SupershotSwitchButton : public SupershotButtonBase {};

}  // namespace cd
