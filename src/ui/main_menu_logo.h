#pragma once
// The game's logo on the title: its finished picture, with sparkles, once the last story boss
// is beaten.
#include "core/fighter_stats.h"
#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/graphics/ui/ui_image.h"

namespace cd {

class MainMenuLogo : public eng::Component {
  public:
    eng::UIImage* logoImg = nullptr;
    const eng::Sprite* regularSprite = nullptr;
    const eng::Sprite* finishedSprite = nullptr;
    eng::Entity* particles = nullptr;
    const FighterStats* wizzardBossStats = nullptr;

  protected:
    void OnStart() override;
};

}  // namespace cd
