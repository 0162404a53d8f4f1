/*
 * Turns a list of timed lines into one screen canvas whose timing sits in a single animation clip.
 * Each line becomes a hidden group with its text, and a track in the clip drives that group's
 * alpha; the skip hint has a track of its own. Tracks find their targets by entity name, so a
 * line's entity and its track must share one name.
 */
#include "content/narrative/captions.h"

#include <memory>
#include <string>

#include "content/art/palette.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/ui/canvas.h"
#include "story/narrative_scene.h"

namespace cd::content {

namespace {

constexpr float kFade = 0.6f;
const char* const kSkipKey = "narrative_skip";

// The alpha stays at 0 until from, rises over kFade, holds, and falls to reach 0 exactly at to. A
// line shown from 1.5 to 8.5 is full from 2.1 to 7.9. It must last at least 1.2 seconds, twice
// kFade, or the keys fall out of time order.
std::vector<eng::Keyframe<float>> FadeInOut(float from, float to) {
    return {{0, 0},
            {from, 0, eng::Ease::OutQuad},
            {from + kFade, 1},
            {to - kFade, 1, eng::Ease::InQuad},
            {to, 0}};
}

eng::Entity& Line(eng::Entity& parent, const std::string& name, const Caption& line) {
    const Kit::Place band{
        .anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .at = {0, 40}, .size = {1100, 120}};
    const Kit::Place middle{.anchor = {0.5f, 0.5f}, .at = {0, -130}, .size = {1100, 200}};
    eng::Entity& e = Kit::Rect(parent, name, line.title ? middle : band);
    // Hidden from the start, to match the clip's key at 0.
    e.AddComponent<eng::UIGroup>().alpha = 0;
    if (!line.title) Kit::Image(e, nullptr, Palette::kOutline.WithAlpha(0.72f));
    eng::Entity& text = Kit::Fill(e, "Text", {24, 8}, {24, 8});
    Kit::LocalisedLabel(text,
                        {.size = line.title ? 110.0f : 38.0f,
                         .outline = Palette::kOutline,
                         .outlinePx = line.title ? 8.0f : 3.0f,
                         .wrap = true},
                        line.key, line.fallback);
    return e;
}

}  // namespace

eng::Template CaptionsTemplate(std::vector<Caption> lines) {
    // The lines are copied into the builder, but key and fallback stay bare pointers, so their
    // text must outlive the template, as string literals do.
    return {
        "Captions", [lines](eng::Entity& root) {
            Kit::ScreenCanvas(root, Kit::CanvasOrder::kHud);
            auto clip = std::make_shared<eng::AnimationClip>("Tell");
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::string name = "Line" + std::to_string(i);
                Line(root, name, lines[i]);
                clip->Add<float>(name, eng::anim::Field(&eng::UIGroup::alpha),
                                 FadeInOut(lines[i].from, lines[i].to));
            }
            eng::Entity& skip =
                Kit::Rect(root, "Skip",
                          {.anchor = {1, 1}, .pivot = {1, 1}, .at = {-24, -20}, .size = {640, 40}});
            skip.AddComponent<eng::UIGroup>().alpha = 0;
            Kit::LocalisedLabel(skip,
                                {.size = 24,
                                 .color = Palette::kWhite.WithAlpha(0.85f),
                                 .align = eng::TextStyle::Align::Right,
                                 .outline = Palette::kOutline},
                                kSkipKey, "Press any key or tap to skip");
            // From the first frame: a press is never wasted, so the hint need not wait.
            clip->Add<float>("Skip", eng::anim::Field(&eng::UIGroup::alpha), {{0, 0}, {kFade, 1}});
            auto c = std::make_shared<eng::AnimatorController>();
            c->Layer().State("Tell", clip);
            root.AddComponent<eng::Animator>(c);
        }};
}

}  // namespace cd::content
