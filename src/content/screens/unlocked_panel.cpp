/*
 * Builds the window that announces a newly unlocked fighter, along with the animation that pops it
 * in and shrinks it away. The caller gets the animator, to fire "show" and "hide", and an empty
 * portrait image to fill. A click on the collect button goes to the StoryFighterUnlockedInfo on
 * the window's root.
 */
#include "content/screens/unlocked_panel.h"

#include <memory>

#include "content/art/palette.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "story/story_fighter_unlocked_info.h"
#include "ui/click_action.h"

namespace cd::content {
namespace {

constexpr float kShowSeconds = 0.35f;
constexpr float kHideSeconds = 0.15f;

std::shared_ptr<const eng::AnimatorController> PanelController() {
    // Made once and shared by every panel; the clips hold only names and keys, nothing about a
    // particular panel.
    static auto controller = [] {
        auto hidden = std::make_shared<eng::AnimationClip>("Hidden");
        hidden->Add<bool>("Panel", eng::anim::Active(), {{0, false}});
        auto show = std::make_shared<eng::AnimationClip>("Show");
        show->Add<bool>("Panel", eng::anim::Active(), {{0, true}});
        // OutBack carries the scale a little past 1 before it settles, which gives the pop.
        show->Add<eng::Vec2>("Panel", eng::anim::Scale(),
                             {{0, {0.3f, 0.3f}, eng::Ease::OutBack}, {kShowSeconds, {1, 1}}});
        auto hide = std::make_shared<eng::AnimationClip>("Hide");
        hide->Add<eng::Vec2>("Panel", eng::anim::Scale(),
                             {{0, {1, 1}, eng::Ease::InQuad}, {kHideSeconds, {0.2f, 0.2f}}});
        // The panel stays active until the shrink ends at 0.15 seconds; switched off any sooner,
        // the animation would not be seen to its end.
        hide->Add<bool>("Panel", eng::anim::Active(), {{0, true}, {kHideSeconds, false}});
        auto c = std::make_shared<eng::AnimatorController>();
        // "show" is wired only from Hidden and "hide" only from Show. Hide falls back to Hidden by
        // itself when its clip ends, which makes the panel ready to be shown again.
        c->Layer()
            .State("Hidden", hidden)
            .State("Show", show)
            .State("Hide", hide)
            .OnTrigger("Hidden", "show", "Show")
            .OnTrigger("Show", "hide", "Hide")
            .AtEnd("Hide", "Hidden");
        return c;
    }();
    return controller;
}

}  // namespace

UnlockedPanel AddUnlockedPanel(eng::Entity& resultScreen) {
    eng::Entity& root = resultScreen.AddChild("FighterUnlocked");
    Kit::ScreenCanvas(root, Kit::CanvasOrder::kWindow);
    eng::Entity& panel = Kit::Rect(root, "Panel", {.at = {0, 30}, .size = {520, 420}});
    Kit::Face(panel, nullptr, Palette::kGold);
    Kit::Image(Kit::Fill(panel, "Inside", {8, 8}, {8, 8}), nullptr, Palette::kOutline);
    Kit::LocalisedLabel(Kit::Rect(panel, "Title", {.at = {0, 165}, .size = {500, 50}}),
                        {.size = 36, .color = Palette::kGold}, "story_fighter_unlocked",
                        "New fighter unlocked!");
    eng::Entity& portrait = Kit::Rect(panel, "Portrait", {.at = {0, 20}, .size = {190, 230}});
    // The clips name their target "Panel", so the child must keep that name. The animator sits on
    // the root because the clips switch the panel itself off.
    auto& animator = root.AddComponent<eng::Animator>(PanelController());
    animator.unscaledTime = true;  // the match's last slow motion must not slow it
    auto& info = root.AddComponent<StoryFighterUnlockedInfo>();
    eng::UIButton& collect = Kit::Button(panel, "Collect", {.at = {0, -150}, .size = {260, 72}},
                                         Palette::kGold, {.size = 32, .color = Palette::kOutline},
                                         "story_fighter_unlocked_ok", "Awesome!");
    collect.entity().AddComponent<ClickAction>().action = [&info] {
        info.ON_COLLECT_BUTTON_CLICK();
    };
    return {&animator, &Kit::Image(portrait, nullptr)};
}

}  // namespace cd::content
