#pragma once
// Save me paid with coins instead of an advert: shows the price each time the offer opens and
// is pressable only when the balance covers it.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"

namespace eng {
class UIButton;
class UILabel;
}  // namespace eng

namespace cd {

class SaveMeCoinsButton : public eng::Component {
  public:
    static constexpr float kPrice = 10;
    float savemePrice = kPrice;
    eng::UILabel* buttonText = nullptr;
    eng::UIButton* button = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("buttonText", buttonText);
        links.Need("button", button);
    }

    eng::Event<> clickEvent;

    void ON_BUTTON_CLICK();

  protected:
    void OnEnable() override;

  private:
    void OnOfferSaveMe();
};

}  // namespace cd
