#pragma once
// What fills an empty supershot slot: a crate and "×N", the crates the side's fighter still has
// to break for its next supershot, on the first empty slot (the one to use, else the reserve).
// Nothing shows before the side's fighter is in the arena or once both slots are full.
#include "core/side.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/links.h"

namespace eng {
class UILabel;
}

namespace cd {
class Fighter;
struct FloatVariable;
struct SupershotVariable;
}  // namespace cd

namespace cd::content {

class SlotFillHint : public eng::Component {
  public:
    Side side = Side::left;
    const SupershotVariable* current = nullptr;
    const SupershotVariable* stashed = nullptr;
    const FloatVariable* packProgressRef = nullptr;  // 0..1 towards the next supershot
    eng::Entity* useHintTr = nullptr;
    eng::UILabel* useHintText = nullptr;
    eng::Entity* switchHintTr = nullptr;
    eng::UILabel* switchHintText = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("current", current);
        links.Need("stashed", stashed);
        links.Need("packProgressRef", packProgressRef);
        links.Need("useHintTr", useHintTr);
        links.Need("useHintText", useHintText);
        links.Need("switchHintTr", switchHintTr);
        links.Need("switchHintText", switchHintText);
    }

    // The crates still to break: at least one while the pack is not complete.
    static int CratesLeft(float needed, float progress01);

  protected:
    void OnEnable() override;
    void OnFrame() override;

  private:
    eng::Handle<Fighter> fighter_;
};

}  // namespace cd::content
