#pragma once
// One story level's dot on the story map: white once its boss is unlocked, black before. The
// dot of a level unlocked and not yet beaten writes where it sits, for the pointer.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/links.h"

namespace eng {
class UIImage;
class UIRect;
}  // namespace eng

namespace cd {

class StoryChain;

class LevelDot : public eng::Component {
  public:
    const StoryChain* story = nullptr;
    int levelIndex = 0;  // its level, by index in the story
    Vector3Variable* currDotPosRef = nullptr;
    eng::UIImage* fillerImage = nullptr;
    eng::UIRect* rect = nullptr;  // its own entity's
    void DeclareLinks(eng::Links& links) const override {
        links.Need("story", story);
        links.Need("currDotPosRef", currDotPosRef);
        links.Need("fillerImage", fillerImage);
        links.Need("rect", rect);
    }

  protected:
    void OnCreate() override;
};

// Sits on the dot of the level the player is up to, following the shared position.
class CurrentLevelDotPointer : public eng::Component {
  public:
    const Vector3Variable* currLevelDotPosRef = nullptr;
    eng::UIRect* rect = nullptr;  // its own entity's
    void DeclareLinks(eng::Links& links) const override {
        links.Need("rect", rect);
        links.Need("currLevelDotPosRef", currLevelDotPosRef);
    }

  protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace cd
