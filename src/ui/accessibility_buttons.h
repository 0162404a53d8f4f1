#pragma once
// The accessibility rows of the settings: the reduce-motion switch (showing "on" while motion
// is reduced) and the text-size button that steps 100, 125, 150 % and round again. Both write
// the stored choice through Accessibility, which every shake, flash, particle and label
// reads at its next use.
#include "platform/component.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/links.h"
#include "ui/on_off_switch.h"

namespace cd {

class ReduceMotionSwitch : public OnOffSwitch {
  public:
    void ON_CLICK() override;

  protected:
    void OnStart() override { UpdateInfo(); }

  private:
    void UpdateInfo();
};

class TextSizeBtn : public eng::Component {
  public:
    eng::UILabel* valueText = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("valueText", valueText); }

    void ON_CLICK();

  protected:
    void OnEnable() override;
    void OnStart() override { UpdateInfo(); }

  private:
    void UpdateInfo();
};

}  // namespace cd
