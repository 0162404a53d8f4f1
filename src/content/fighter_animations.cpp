#include "content/fighter_animations.h"

#include <string>
#include <vector>

#include "content/art/palette.h"
#include "core/fighter.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/sprite_renderer.h"

namespace cd::content {

namespace {

using eng::Ease;
template <class T>
using Keys = std::vector<eng::Keyframe<T>>;

constexpr const char* kBody = "view/body";
constexpr const char* kPose = "view/body/pose";
constexpr const char* kFlash = "view/body/pose/flash";

const eng::Color kFlashWhite = eng::Color::White();
const eng::Color kFlashRed = Palette::kLeft.WithAlpha(0.85f);

// Every clip keys every animated value, so a clip cut short never leaves a squash or a
// tilt behind for the next one.
struct ClipKeys {
    Keys<eng::Vec2> scale{{0, {1, 1}}};
    Keys<float> recoil{{0, 0}};
    Keys<float> tilt{{0, 0}};
    Keys<bool> flash{{0, false}};
    Keys<eng::Color> flashColor{{0, kFlashWhite}};
};

std::shared_ptr<eng::AnimationClip> Clip(const char* name, bool loop, ClipKeys k) {
    auto c = std::make_shared<eng::AnimationClip>(name, loop);
    c->Add<eng::Vec2>(kBody, eng::anim::Scale(), std::move(k.scale));
    c->Add<float>(kBody, eng::anim::PositionX(), std::move(k.recoil));
    c->Add<float>(kPose, eng::anim::Rotation(), std::move(k.tilt));
    c->Add<bool>(kFlash, eng::anim::Active(), std::move(k.flash));
    c->Add<eng::Color>(kFlash, eng::anim::Field(&eng::SpriteRenderer::color),
                       std::move(k.flashColor));
    return c;
}

std::shared_ptr<const eng::AnimatorController> Build() {
    namespace S = FighterStates;
    ClipKeys idle;
    idle.scale = {
        {0, {1, 1}, Ease::InOutQuad}, {0.6f, {0.97f, 1.04f}, Ease::InOutQuad}, {1.2f, {1, 1}}};

    // Stretched tall on take-off, back to shape near the top of the jump.
    ClipKeys jump;
    jump.scale = {{0, {0.85f, 1.15f}, Ease::OutQuad},
                  {0.07f, {0.72f, 1.32f}, Ease::InOutQuad},
                  {0.22f, {0.94f, 1.08f}, Ease::InOutQuad},
                  {0.35f, {1, 1}}};

    // Flattened on touch-down, a small rebound, then at rest.
    ClipKeys land;
    land.scale = {{0, {1.4f, 0.65f}, Ease::OutQuad},
                  {0.09f, {0.9f, 1.12f}, Ease::InOutQuad},
                  {0.18f, {1.05f, 0.96f}, Ease::InOutQuad},
                  {0.26f, {1, 1}}};

    // Kicked back against the facing, squeezed a little, springing forward again.
    ClipKeys shoot;
    shoot.scale = {{0, {0.88f, 1.08f}, Ease::OutQuad}, {0.16f, {1, 1}}};
    shoot.recoil = {{0, -0.14f, Ease::OutQuad}, {0.05f, -0.16f, Ease::InOutQuad}, {0.18f, 0}};
    shoot.tilt = {{0, 6, Ease::OutQuad}, {0.18f, 0}};

    // A white frame, then red fading out, thrown back a little.
    ClipKeys hit;
    hit.scale = {{0, {1.2f, 0.85f}, Ease::OutQuad},
                 {0.12f, {0.92f, 1.08f}, Ease::InOutQuad},
                 {0.3f, {1, 1}}};
    hit.recoil = {{0, -0.2f, Ease::OutQuad}, {0.25f, 0}};
    hit.tilt = {{0, 14, Ease::OutBack}, {0.3f, 0}};
    hit.flash = {{0, true}, {0.3f, false}};
    hit.flashColor = {{0, kFlashWhite, Ease::Constant},
                      {0.06f, kFlashRed, Ease::InQuad},
                      {0.3f, kFlashRed.WithAlpha(0)}};

    // Tumbling backwards, tinted red, as it flies off the arena.
    ClipKeys die;
    die.scale = {{0, {1.3f, 0.7f}, Ease::OutQuad}, {0.15f, {0.9f, 1.1f}}, {0.4f, {1, 1}}};
    die.tilt = {{0, 0}, {3, 2700}};
    die.flash = {{0, true}};
    die.flashColor = {{0, kFlashWhite, Ease::Constant}, {0.08f, kFlashRed.WithAlpha(0.6f)}};

    auto c = std::make_shared<eng::AnimatorController>();
    eng::AnimatorLayer& l = c->Layer();
    l.State(S::kIdle, Clip(S::kIdle, true, idle))
        .State(S::kJump, Clip(S::kJump, false, jump))
        .State(S::kLand, Clip(S::kLand, false, land))
        .State(S::kShoot, Clip(S::kShoot, false, shoot))
        .State(S::kHit, Clip(S::kHit, false, hit))
        .State(S::kDie, Clip(S::kDie, false, die));
    l.defaultState = S::kIdle;
    // Dying wins over the hit of the same blow, and nothing leaves it.
    const char* alive[] = {S::kIdle, S::kJump, S::kLand, S::kShoot, S::kHit};
    for (const char* from : alive) l.OnTrigger(from, std::string(FighterAnim::kDie), S::kDie);
    for (const char* from : alive) l.OnTrigger(from, std::string(FighterAnim::kHit), S::kHit);
    for (const char* from : alive) l.OnTrigger(from, std::string(FighterAnim::kJump), S::kJump);
    // A shot does not cut a hit short: the flash must show.
    for (const char* from : {S::kIdle, S::kJump, S::kLand, S::kShoot})
        l.OnTrigger(from, std::string(FighterAnim::kShoot), S::kShoot);
    for (const char* from : {S::kJump, S::kLand, S::kShoot, S::kHit}) l.AtEnd(from, S::kIdle);
    return c;
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> FighterAnimator() {
    static auto controller = Build();
    return controller;
}

}  // namespace cd::content
