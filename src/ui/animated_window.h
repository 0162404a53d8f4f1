#pragma once
// What the menus' and the result's windows share: a content entity shown at once as the window
// opens and hidden only when its close animation has ended, so it never vanishes mid-way. Each
// window decides when it opens and closes; without an AnimatedUIScreen it closes at once.
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class AnimatedUIScreen;

class AnimatedWindow : public eng::Component {
  public:
    eng::Entity* contentTr = nullptr;
    AnimatedUIScreen* animationScreen = nullptr;  // its own entity's when left null
    void DeclareLinks(eng::Links& links) const override {
        links.Need("contentTr", contentTr);
        links.Need("animationScreen", animationScreen);
    }

    bool IsShown() const { return contentTr && contentTr->activeSelf(); }

  protected:
    void OnCreate() override;
    void OnEnable() override;

    // The content on and the open animation started.
    void ShowContent();
    // The close animation, which hides the content at its end.
    void PlayClose();
    virtual void HideContent();
};

}  // namespace cd
