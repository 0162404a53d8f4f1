#pragma once
// The story set-up's boss picker: it opens on the level the player is up to, shows that
// level's boss (a black silhouette and "????" while locked) and backdrop, and writes the level
// and its boss into the match. The arrows step through the levels, wrapping at both ends; a
// locked level cannot be fought.
#include <functional>

#include "core/variables.h"
#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/links.h"

namespace eng {
class UIImage;
class UILabel;
}  // namespace eng

namespace cd {

class StoryChain;
struct MatchSetup;

class BossGroup : public eng::Component {
  public:
    MatchSetup* matchSetup = nullptr;
    FighterVariable* spawnInstanceRef = nullptr;  // the right side's fighter
    eng::UILabel* bossName = nullptr;
    eng::UIImage* fighterPortrait = nullptr;
    eng::UIImage* backgroundImage = nullptr;
    const StoryChain* bossDatas = nullptr;  // the story levels in order, with their flags
    void DeclareLinks(eng::Links& links) const override {
        links.Need("matchSetup", matchSetup);
        links.Need("spawnInstanceRef", spawnInstanceRef);
        links.Need("bossName", bossName);
        links.Need("fighterPortrait", fighterPortrait);
        links.Need("backgroundImage", backgroundImage);
        links.Need("bossDatas", bossDatas);
    }
    // A boss's portrait: bosses are not in the roster, so the content says where it is.
    std::function<const eng::Sprite*(const eng::Template*)> portraitOf;
    int currentBossIndex = 0;

    void SwitchBoss(int direction);

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void SetupBoss(int index);
};

}  // namespace cd
