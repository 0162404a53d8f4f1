#pragma once
// The settings' switch for sharing play data: on while the privacy consent is stored. Switching
// it off withdraws the consent (the analytics service forgets what it has not sent, and the
// next start asks again); switching it on gives it back.
#include "platform/component.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/links.h"

namespace cd {

class ConsentSwitchBtn : public eng::Component {
  public:
    eng::UIImage* onOffImg = nullptr;
    const eng::Sprite* onSprite = nullptr;
    const eng::Sprite* offSprite = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("onOffImg", onOffImg);
        links.Need("onSprite", onSprite);
        links.Need("offSprite", offSprite);
    }

    void ON_CLICK();

  protected:
    void OnEnable() override;
    void OnStart() override { UpdateInfo(); }

  private:
    void UpdateInfo();
};

}  // namespace cd
