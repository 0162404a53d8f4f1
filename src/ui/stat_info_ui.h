#pragma once
// A stat drawn as a row of icons: one full icon per whole unit and a half icon for any
// fraction left (2.5 and 2.1 both give two full and a half).
#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace cd {

class StatInfoUI : public eng::Component {
  public:
    const eng::Template* iconInst = nullptr;  // an entity with a UIImage at its root
    const eng::Sprite* fullIcon = nullptr;
    const eng::Sprite* halfIcon = nullptr;
    eng::Entity* amountHolderTr = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("iconInst", iconInst);
        links.Need("fullIcon", fullIcon);
        links.Need("halfIcon", halfIcon);
        links.Need("amountHolderTr", amountHolderTr);
    }

    void Init(float amount);
};

}  // namespace cd
