#pragma once
// The accessibility rows of the settings: the reduce-motion switch (showing "on" while motion
// is reduced) and the text-size button that steps 100, 125, 150 % and round again. Both write
// the stored choice through Accessibility, which every shake, flash, particle and label
// reads at its next use.
#include "platform/graphics/ui/ui_label.h"
#include "ui/setting_control.h"

namespace cd {

class ReduceMotionSwitch : public SettingSwitch {
  public:
    void UpdateInfo() override;

  protected:
    void Change() override;
};

class TextSizeBtn : public SettingControl {
  public:
    eng::UILabel* valueText = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("valueText", valueText); }
    void UpdateInfo() override;

  protected:
    void Change() override;
};

}  // namespace cd
