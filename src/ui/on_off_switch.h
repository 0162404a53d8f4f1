#pragma once
// A switch of the settings: a button showing its on or off picture, flipping what it stands
// for on a click. Each kind says what it flips and what it shows.
#include "platform/component.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/links.h"

namespace cd {

class OnOffSwitch : public eng::Component {
  public:
    eng::UIImage* onOffImg = nullptr;
    const eng::Sprite* onSprite = nullptr;
    const eng::Sprite* offSprite = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("onOffImg", onOffImg);
        links.Need("onSprite", onSprite);
        links.Need("offSprite", offSprite);
    }

    virtual void ON_CLICK() = 0;

  protected:
    void OnEnable() override;
    void Show(bool on) {
        if (onOffImg) onOffImg->sprite = on ? onSprite : offSprite;
    }
};

}  // namespace cd
