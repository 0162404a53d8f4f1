#pragma once
// Swaps a button's pictures while it is pressed. A click shows the pressed pictures for a
// moment even when down and up come in the same frame. Whenever it stops (disabled, hidden,
// destroyed) the button shows its idle pictures.
#include "input/input_button.h"
#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/links.h"

namespace cd {

class InputButtonVisual : public eng::Component {
  public:
    static constexpr float kClickShowSeconds = 0.06f;

    eng::UIImage* bkgImg = nullptr;
    const eng::Sprite* bkgIdleSprite = nullptr;
    const eng::Sprite* bkgDownSprite = nullptr;
    eng::UIImage* iconImg = nullptr;
    const eng::Sprite* iconIdleSprite = nullptr;
    const eng::Sprite* iconDownSprite = nullptr;
    InputButton* inputButton = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("bkgImg", bkgImg);
        links.Need("bkgIdleSprite", bkgIdleSprite);
        links.Need("bkgDownSprite", bkgDownSprite);
        links.Need("inputButton", inputButton);
    }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { makeIdle(); }
    void OnDisable() override;

  private:
    void makeIdle();
    void makeDown();
};

}  // namespace cd
