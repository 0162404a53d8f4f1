#pragma once
// Shows the portrait of the fighter in a shared reference, as it is on the first frame.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/links.h"
#include "ui/fighter_card.h"

namespace cd {

class Portraiter : public eng::Component {
  public:
    const FighterVariable* fighterInst = nullptr;
    eng::UIImage* portraitImg = nullptr;
    const FighterCards* fighterStorage = nullptr;  // where the portraits come from
    void DeclareLinks(eng::Links& links) const override {
        links.Need("fighterInst", fighterInst);
        links.Need("portraitImg", portraitImg);
        links.Need("fighterStorage", fighterStorage);
    }

  protected:
    void OnStart() override;
};

}  // namespace cd
