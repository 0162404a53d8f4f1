#pragma once
// Plays the "show" animation on its side when that side receives a supershot.
#include <string_view>

#include "core/side.h"
#include "platform/component.h"
#include "platform/links.h"

namespace eng {
class Animator;
}

namespace cd {

class ReceivedSupershotVfx : public eng::Component {
  public:
    static constexpr std::string_view kShowTrigger = "show";

    Side side = Side::left;
    eng::Animator* anim = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("anim", anim); }

  protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace cd
