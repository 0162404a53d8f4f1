#pragma once
// The HUD's plain read-outs of shared values: the crate pack progress bar, the coin balance
// and a side's score. Each polls its value every frame and writes nothing back.
#include "core/variables.h"
#include "platform/component.h"

namespace eng {
class UIImage;
class UILabel;
}  // namespace eng

namespace cd {

class CratesDestroyedPackPrint : public eng::Component {
  public:
    eng::UIImage* barImg = nullptr;
    const FloatVariable* cratesPackProgressRef = nullptr;  // 0..1

  protected:
    void OnFrame() override;
};

class CoinsAmountPrint : public eng::Component {
  public:
    eng::UILabel* amountText = nullptr;
    const FloatVariable* amountRef = nullptr;

  protected:
    void OnFrame() override;
};

class ScorePrinter : public eng::Component {
  public:
    eng::UILabel* text = nullptr;
    const IntVariable* scoreRef = nullptr;

  protected:
    void OnFrame() override;
};

}  // namespace cd
