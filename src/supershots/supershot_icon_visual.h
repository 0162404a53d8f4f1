#pragma once
// Shows the icon of the supershot held in one slot, or an empty picture.
#include "platform/component.h"
#include "platform/graphics/image.h"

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

  protected:
    void OnFrame() override;
};

}  // namespace cd
