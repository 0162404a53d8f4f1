#pragma once
// The jumps the side's fighter has left, and a little kick each time it uses one.
#include <string_view>

#include "core/side.h"
#include "core/variables.h"
#include "platform/component.h"
#include "platform/links.h"

namespace eng {
class Animator;
class UILabel;
}  // namespace eng

namespace cd {

class JumpsRemainingPrint : public eng::Component {
  public:
    static constexpr std::string_view kUseTrigger = "use";

    Side side = Side::left;
    const FloatVariable* jumpsRemainingRef = nullptr;
    eng::UILabel* jumpRemainingText = nullptr;
    eng::Animator* anim = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("jumpsRemainingRef", jumpsRemainingRef);
        links.Need("jumpRemainingText", jumpRemainingText);
        links.Need("anim", anim);
    }

    void onFighterJumpUsed(Side s);

  protected:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace cd
