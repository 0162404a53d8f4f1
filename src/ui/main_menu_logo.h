#pragma once
// The game's logo on the title: its finished picture, with sparkles, once the last story boss
// is beaten.
#include "core/fighter_stats.h"
#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/links.h"

namespace cd {

class MainMenuLogo : public eng::Component {
  public:
    eng::UIImage* logoImg = nullptr;
    const eng::Sprite* regularSprite = nullptr;
    const eng::Sprite* finishedSprite = nullptr;
    eng::Entity* particles = nullptr;
    const FighterStats* wizzardBossStats = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("logoImg", logoImg);
        links.Need("regularSprite", regularSprite);
        links.Need("finishedSprite", finishedSprite);
        links.Need("particles", particles);
        links.Need("wizzardBossStats", wizzardBossStats);
    }

  protected:
    void OnStart() override;
};

}  // namespace cd
