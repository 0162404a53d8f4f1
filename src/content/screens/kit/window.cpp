/*
 * Builds animated windows from a canvas, a content entity and one animator controller that the
 * windows share. The "open" and "close" triggers play clips that scale and fade the content, and
 * Close runs on into Hidden. The clips find their target by the name "Content", so that child must
 * keep its name and its UIGroup, whose alpha they drive.
 */
#include "content/screens/kit/window.h"

#include <memory>

#include "content/screens/kit/widgets.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/animation/ui_bindings.h"
#include "platform/graphics/ui/canvas.h"
#include "ui/animated_ui_screen.h"

namespace cd::Kit {
namespace {

constexpr float kOpenSeconds = 0.18f;
constexpr float kCloseSeconds = 0.12f;

// One clip for both directions: scale and alpha run together over `length`, and `ease` shapes the
// scale alone.
std::shared_ptr<eng::AnimationClip> Pop(const char* name, float length, float fromScale,
                                        float toScale, float fromAlpha, float toAlpha,
                                        eng::Ease ease) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    clip->Add<eng::Vec2>("Content", eng::anim::Scale(),
                         {{0, {fromScale, fromScale}, ease}, {length, {toScale, toScale}}});
    clip->Add<float>("Content", eng::anim::UIGroupAlpha(), {{0, fromAlpha}, {length, toAlpha}});
    return clip;
}

std::shared_ptr<const eng::AnimatorController> WindowController() {
    static auto controller = [] {
        auto close = Pop("Close", kCloseSeconds, 1, 0.92f, 1, 0, eng::Ease::InQuad);
        // Fires on the clip's last key, 0.12 s in, when the content has already faded to alpha 0.
        close->Event(kCloseSeconds, "ON_DONE_CLOSE_ANIM");
        auto c = std::make_shared<eng::AnimatorController>();
        c->Layer()
            .State("Hidden", nullptr)
            .State("Open", Pop("Open", kOpenSeconds, 0.85f, 1, 0, 1, eng::Ease::OutBack))
            .State("Close", close)
            .OnTrigger("", "open", "Open")
            .OnTrigger("", "close", "Close")
            .AtEnd("Close", "Hidden");
        return c;
    }();
    return controller;
}

}  // namespace

eng::Entity& Window(eng::Entity& root, int order) {
    ScreenCanvas(root, order);
    eng::Entity& content = Fill(root, "Content");
    content.AddComponent<eng::UIGroup>();
    root.AddComponent<eng::Animator>(WindowController());
    root.AddComponent<AnimatedUIScreen>();
    return content;
}

}  // namespace cd::Kit
