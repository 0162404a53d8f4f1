#pragma once
// One perk in the shop: its icon and stock, and either its "select" part (in stock, not
// equipped: equips it), its "buy" part (out of stock: buys one) or the marker that it is in
// one of the window's slots. A perk cannot be equipped twice through these buttons.
#include "perks/perk_base.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"

namespace eng {
class Entity;
class UIFocusable;
class UIButton;
class UIImage;
class UILabel;
}  // namespace eng

namespace cd {

class NotEnoughtCoinsWindow;
class UpgradeWindow;

class PerkSelectButton : public eng::Component {
  public:
    eng::UIImage* iconImg = nullptr;
    eng::Entity* selectTr = nullptr;
    eng::UIButton* selectButton = nullptr;
    eng::UILabel* amountText = nullptr;
    eng::Entity* buyTr = nullptr;
    eng::UILabel* priceText = nullptr;
    eng::Entity* isSelectedTr = nullptr;
    const PerkBase* data = nullptr;
    eng::UIButton* buyButton = nullptr;
    const UpgradeWindow* window = nullptr;  // whose slots tell whether it is equipped
    NotEnoughtCoinsWindow* notEnoughCoins = nullptr;
    void DeclareLinks(eng::Links& links) const override;

    eng::Event<const PerkBase*> perkSelectedEvent;

    void ON_CLICK_SELECT_BUTTON() { perkSelectedEvent.Raise(data); }
    void ON_CLICK_BUY_BUTTON();
    // Shows the perk's stock, price and state now (also done every frame).
    void Refresh();
    // The part the keyboard and the pad can press now: select, or buy when affordable.
    eng::UIFocusable* ReachablePart() const;

  protected:
    void OnEnable() override;
    void OnFrame() override { Refresh(); }
};

}  // namespace cd
