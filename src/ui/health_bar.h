#pragma once
// The fighter's health as a row of hearts: one full heart per whole point, and a half heart
// for any fraction left over, following the shared value every frame.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace cd {

class HealthBar : public eng::Component {
  public:
    const FloatVariable* healthTotal = nullptr;
    // One heart: an entity tree whose root carries a UIImage.
    const eng::Template* iconInst = nullptr;
    const eng::Sprite* fullIcon = nullptr;
    const eng::Sprite* halfIcon = nullptr;
    // Holds the hearts as children; its layout group lines them up.
    eng::Entity* amountHolderTr = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("healthTotal", healthTotal);
        links.Need("iconInst", iconInst);
        links.Need("fullIcon", fullIcon);
        links.Need("halfIcon", halfIcon);
        links.Need("amountHolderTr", amountHolderTr);
    }

    // How many full hearts and whether a half heart follows, for a health amount.
    struct Hearts {
        int full = 0;
        bool half = false;
    };
    static Hearts HeartsFor(float amount);

  protected:
    void OnFrame() override;

  private:
    void AddIcon(const eng::Sprite* picture);
    bool built_ = false;
    Hearts shown_;
};

}  // namespace cd
