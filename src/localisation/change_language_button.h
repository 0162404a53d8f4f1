#pragma once
// The language button: shows the current language's flag and name, and moves to the next
// language when clicked. It refreshes only after its own clicks. A language no installed font
// draws is shown with a note when its turn comes and is passed over: the next click goes on
// from it, and the current language changes only when one that draws is reached.
#include <optional>

#include "platform/component.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/links.h"

namespace cd {

class ChangeLanguageButton : public eng::Component {
  public:
    eng::UIImage* flagImg = nullptr;
    eng::UILabel* langNameText = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("flagImg", flagImg);
        links.Need("langNameText", langNameText);
    }

    void UpdateInfo();
    void ON_BUTTON_CLICK();

  protected:
    void OnEnable() override;
    void OnStart() override { UpdateInfo(); }

  private:
    std::optional<int> passing_;  // the language shown and passed over, if any
};

}  // namespace cd
