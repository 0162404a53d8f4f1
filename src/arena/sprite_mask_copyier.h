#pragma once
// Gives the sprite mask on its entity the sprite its renderer draws, so the mask always
// matches the drawn shape.
#include "platform/component.h"

namespace cd {

class SpriteMaskCopyier : public eng::Component {
  protected:
    void OnCreate() override;
};

}  // namespace cd
