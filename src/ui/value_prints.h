#pragma once
// The HUD's plain read-outs of shared values: the crate pack progress bar, the coin balance
// and a side's score. Each polls its value every frame and writes nothing back.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/links.h"

namespace eng {
class UIImage;
class UILabel;
}  // namespace eng

namespace cd {

class CratesDestroyedPackPrint : public eng::Component {
  public:
    eng::UIImage* barImg = nullptr;
    const FloatVariable* cratesPackProgressRef = nullptr;  // 0..1
    void DeclareLinks(eng::Links& links) const override {
        links.Need("barImg", barImg);
        links.Need("cratesPackProgressRef", cratesPackProgressRef);
    }

  protected:
    void OnFrame() override;
};

class CoinsAmountPrint : public eng::Component {
  public:
    eng::UILabel* amountText = nullptr;
    const FloatVariable* amountRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("amountText", amountText);
        links.Need("amountRef", amountRef);
    }

  protected:
    void OnFrame() override;
};

class ScorePrinter : public eng::Component {
  public:
    eng::UILabel* text = nullptr;
    const IntVariable* scoreRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("text", text);
        links.Need("scoreRef", scoreRef);
    }

  protected:
    void OnFrame() override;
};

}  // namespace cd
