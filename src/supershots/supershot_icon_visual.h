#pragma once
// Shows the icon of the supershot held in one slot, or an empty picture.
#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/links.h"

namespace eng {
class UIImage;
}

namespace cd {

struct SupershotVariable;

class SupershotIconVisual : public eng::Component {
  public:
    eng::UIImage* iconImg = nullptr;
    const eng::Sprite* emptyIcon = nullptr;
    const SupershotVariable* supershot = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("iconImg", iconImg);
        links.Need("emptyIcon", emptyIcon);
        links.Need("supershot", supershot);
    }

  protected:
    void OnFrame() override;
};

}  // namespace cd
