#pragma once
// The jumps the side's fighter has left, and a little kick each time it uses one.
#include <string_view>

#include "core/side.h"
#include "core/variables.h"
#include "platform/component.h"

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

    void onFighterJumpUsed(Side s);

  protected:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace cd
