#pragma once
// On every on-screen button of a match: lays the button out as its stored layout says, and
// keeps following the store every frame, so an edit shows at once. The first match that
// holds the button records its authored layout as both the authored and the current one.
#include "controls/button_layout.h"
#include "controls/customized_input_button_data.h"
#include "platform/component.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/links.h"

namespace cd {

class InputButtonCustomizablePos : public eng::Component {
  public:
    CustomizedInputButtonData* dataRef = nullptr;
    eng::UIRect* rect = nullptr;  // the button's own, found on creation
    void DeclareLinks(eng::Links& links) const override {
        links.Need("dataRef", dataRef);
        links.Need("rect", rect);
    }

  protected:
    void OnCreate() override;
    void OnEnable() override { OnFrame(); }  // edited while hidden, it shows edited
    void OnFrame() override;

  private:
    StoredLayoutView view_;
};

// The first-run record of a button whose layout was never stored, from its authored rect.
void RecordAuthoredLayoutIfNew(CustomizedInputButtonData& data, const eng::UIRect& rect);

}  // namespace cd
