#pragma once
// The versus arena picker: arrows step through the arenas, wrapping at both ends. The menu
// always opens on the first arena; the choice is not stored.
#include <vector>

#include "core/level_data.h"
#include "platform/component.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/links.h"

namespace cd {

struct MatchSetup;

class LevelSelector : public eng::Component {
  public:
    MatchSetup* matchSetup = nullptr;
    eng::UIImage* levelIconImg = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("matchSetup", matchSetup);
        links.Need("levelIconImg", levelIconImg);
    }
    eng::UILabel* positionText = nullptr;  // "2 / 3"; optional
    std::vector<VsLevelData> levels;
    int index = 0;

    void ON_CLICK_NEXT() { Show(index + 1); }
    void ON_CLICK_PREVIOUS() { Show(index - 1); }

  protected:
    void OnStart() override;

  private:
    void Show(int at);
};

}  // namespace cd
