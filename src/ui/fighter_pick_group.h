#pragma once
// One side's fighter on a set-up screen: a random unlocked fighter when the menu opens (and
// again when the screen shows while the side holds a fighter not on its list, such as the
// boss the story set-up left there), its portrait (black while locked), and whether the side
// can fight.
#include "core/side.h"
#include "core/variables.h"
#include "platform/component.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/links.h"
#include "ui/fighter_card.h"

namespace cd {

struct MatchSetup;

class FighterPickGroup : public eng::Component {
  public:
    const FighterCards* fighterStorage = nullptr;
    FighterVariable* spawnInstanceRef = nullptr;
    eng::UIImage* fighterPortrait = nullptr;
    MatchSetup* matchSetup = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("fighterStorage", fighterStorage);
        links.Need("spawnInstanceRef", spawnInstanceRef);
        links.Need("fighterPortrait", fighterPortrait);
        links.Need("matchSetup", matchSetup);
    }
    Side side = Side::left;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

  private:
    void PickAnUnlockedFighter();
    bool started_ = false;
};

}  // namespace cd
