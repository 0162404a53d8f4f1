#pragma once
// One side's fighter on a set-up screen: a random unlocked fighter when the menu opens, its
// portrait (black while locked), and whether the side can fight.
#include "core/side.h"
#include "core/variables.h"
#include "platform/component.h"
#include "platform/graphics/ui/ui_image.h"
#include "ui/fighter_card.h"

namespace cd {

struct MatchSetup;

class FighterPickGroup : public eng::Component {
  public:
    const FighterCards* fighterStorage = nullptr;
    FighterVariable* spawnInstanceRef = nullptr;
    eng::UIImage* fighterPortrait = nullptr;
    MatchSetup* matchSetup = nullptr;
    Side side = Side::left;

  protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace cd
