#pragma once
// The reload bar next to a fighter: shown after a shot, filling up until the weapon is ready.
#include "platform/component.h"
#include "platform/graphics/draw_list.h"
#include "platform/links.h"

namespace cd {

class ReloadingIndicator : public eng::Component, public eng::Drawable {
  public:
    // The bar's fill amount 0..1 (the bar is drawn by Collect inside `barSize`).
    float barFill = 1;
    eng::Vec2 barSize{0.8f, 0.12f};
    eng::Color barColor = eng::Color::Hex(0xffd23f);
    eng::Color backColor = eng::Color::Hex(0x1b1b2f, 0.8f);
    eng::Entity* contentTr = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("contentTr", contentTr); }

    void Show();
    void Hide();
    bool IsShown() const;
    void updateFill(float amount) { barFill = amount; }

    void Collect(eng::DrawList& list) const override;

  protected:
    void OnCreate() override;
};

}  // namespace cd
