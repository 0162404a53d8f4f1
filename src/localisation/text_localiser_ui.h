#pragma once
// Shows the text of one key on the rich-text label of its entity, and follows language
// changes. An empty key leaves the label's authored text alone.
#include <string>

#include "platform/component.h"
#include "platform/graphics/ui/ui_label.h"

namespace cd {

class TextLocaliserUI : public eng::Component {
  public:
    std::string key;
    eng::UILabel* textField = nullptr;  // looked up on its own entity at every refresh

    void UpdateInfo();
    void OnLanguageChanged() { UpdateInfo(); }

  protected:
    void OnEnable() override;
    void OnStart() override { UpdateInfo(); }
};

}  // namespace cd
