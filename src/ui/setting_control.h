#pragma once
// A settings row's control on its button: a click changes the stored choice, and the control
// shows the choice when it starts and after each click. A switch shows it as an on or off
// picture.
#include "platform/component.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/links.h"

namespace cd {

class SettingControl : public eng::Component {
  public:
    void ON_CLICK() {
        Change();
        UpdateInfo();
    }
    // Shows the stored choice.
    virtual void UpdateInfo() = 0;

  protected:
    virtual void Change() = 0;
    void OnEnable() override;
    void OnStart() override { UpdateInfo(); }
};

class SettingSwitch : public SettingControl {
  public:
    eng::UIImage* onOffImg = nullptr;
    const eng::Sprite* onSprite = nullptr;
    const eng::Sprite* offSprite = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("onOffImg", onOffImg);
        links.Need("onSprite", onSprite);
        links.Need("offSprite", offSprite);
    }

  protected:
    void Show(bool on) {
        if (onOffImg) onOffImg->sprite = on ? onSprite : offSprite;
    }
};

}  // namespace cd
