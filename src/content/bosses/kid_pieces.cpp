/*
 * Builds the kid's bubble and hands it to the kid's brain. The bubble's root carries the body, the
 * sensor, the health and the behaviour, while a "look" child holds two pictures that the animator
 * squashes and tints. The clips find those children by path, so the names in the clips and in the
 * builder have to agree. The templates and the controller are function statics, made on first use
 * and shared by every bubble.
 */
#include "content/bosses/kid_pieces.h"

#include "bosses/boss_kid.h"
#include "bosses/boss_kid_bubble.h"
#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/particle_bursts.h"
#include "core/health.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cd::content {

namespace {

// The bubble bursting: pink film shreds and white droplets flung all round.
const eng::Template& BubblePop() {
    static eng::Template t{"BubblePop", [](eng::Entity& e) {
                               auto film = Burst(Palette::kPink, 24, 7, 180, 0.45f, 0.26f);
                               // Shreds start just inside the bubble's 0.95 radius, so the film
                               // seems to tear where it was; the droplets start further in, at
                               // 0.7.
                               film.emitRadius = 0.9f;
                               film.gravity = {0, -6};
                               auto drops = Burst(Palette::kWhite, 14, 4, 180, 0.35f, 0.14f);
                               drops.emitRadius = 0.7f;
                               e.AddComponent<eng::ParticleSystem>(film);
                               e.AddChild("drops").AddComponent<eng::ParticleSystem>(drops);
                           }};
    return t;
}

// The kid's middle, above its root at the centre of its body.
constexpr eng::Vec2 kBubbleCentre{0, 0.2f};

// Blows up with an overshoot, then wobbles gently while it lasts; a hit squashes it.
std::shared_ptr<const eng::AnimatorController> BubbleController() {
    static auto controller = [] {
        auto up = std::make_shared<eng::AnimationClip>("Bubble_Up");
        up->Add<eng::Vec2>("look", eng::anim::Scale(),
                           {{0, {0.3f, 0.3f}, eng::Ease::OutQuad},
                            {0.18f, {1.15f, 1.15f}, eng::Ease::InOutQuad},
                            {0.3f, {1, 1}}});
        // The last key equals the first, so the wobble repeats without a jump.
        auto idle = std::make_shared<eng::AnimationClip>("Bubble_Idle", true);
        idle->Add<eng::Vec2>("look", eng::anim::Scale(),
                             {{0, {1, 1}, eng::Ease::InOutQuad},
                              {0.5f, {1.05f, 0.95f}, eng::Ease::InOutQuad},
                              {1, {0.96f, 1.04f}, eng::Ease::InOutQuad},
                              {1.5f, {1, 1}}});
        // Starts already squashed, so the hit shows on its first frame. Width and height change in
        // opposite directions, 1.22 by 0.8 being about 0.98 of the area, which reads as squeezing
        // and not shrinking.
        auto hit = std::make_shared<eng::AnimationClip>("Bubble_Hit");
        hit->Add<eng::Vec2>("look", eng::anim::Scale(),
                            {{0, {1.22f, 0.8f}, eng::Ease::OutQuad},
                             {0.08f, {0.86f, 1.14f}, eng::Ease::InOutQuad},
                             {0.2f, {1, 1}}});
        // Only the film flashes gold; the fill keeps its faint pink. The tint is back to white at
        // 0.15 seconds, before the squash settles at 0.2.
        hit->Add<eng::Color>("look/film", eng::anim::Field(&eng::SpriteRenderer::color),
                             {{0, Palette::kGold}, {0.15f, eng::Color::White()}});
        auto c = std::make_shared<eng::AnimatorController>();
        // Blowing up and being hit both run on into the idle wobble. The trigger's name is taken
        // from BossKidBubble, so the code that fires it and this controller cannot drift apart.
        c->Layer()
            .State("Bubble_Up", up)
            .State("Bubble_Idle", idle)
            .State("Bubble_Hit", hit)
            .AtEnd("Bubble_Up", "Bubble_Idle")
            .AtEnd("Bubble_Hit", "Bubble_Idle")
            .OnTrigger("", std::string(BossKidBubble::kHitTrigger), "Bubble_Hit");
        return c;
    }();
    return controller;
}

void BuildBubble(eng::Entity& root) {
    // Moved by its entity each frame; a sensor, so it stops shots without shoving anyone.
    auto& rb = root.AddComponent<eng::Rigidbody>();
    rb.bodyType = eng::BodyType::Kinematic;
    rb.gravityScale = 0;
    auto& c = root.AddComponent<eng::CircleCollider>();
    c.radius = kKidBubbleRadius;
    c.offset = kBubbleCentre;
    c.isTrigger = true;
    root.AddComponent<Health>();
    eng::Entity& look = root.AddChild("look");
    // The same offset as the collider, so the picture covers the area that stops shots and the
    // clips scale it about the bubble's middle.
    look.localPosition = kBubbleCentre;
    const eng::Sprite* film = Art::Sprite("kid_bubble");
    // Fits the film's height to the collider's diameter of 1.9: a sprite 2 units high gets a scale
    // of 0.95. Without the sprite the scale stays 1.
    const float scale = film ? 2 * kKidBubbleRadius / film->Size().y : 1;
    // In front of the kid: the film over a faint pink fill the kid shows through.
    eng::Entity& filmPic = look.AddChild("film");
    // The fit goes on the pictures and not on "look", whose scale the clips overwrite.
    filmPic.localScale = {scale, scale};
    filmPic.AddComponent<eng::SpriteRenderer>(film, ArenaLayers::kFighters, 101);
    eng::Entity& glass = look.AddChild("glass");
    // Reuses the film's scale, so the two sprites need the same size in units to line up.
    glass.localScale = {scale, scale};
    glass
        .AddComponent<eng::SpriteRenderer>(Art::Sprite("kid_bubble_fill"), ArenaLayers::kFighters,
                                           100)
        .color = Palette::kPink.WithAlpha(0.3f);
    root.AddComponent<eng::Animator>(BubbleController());
    root.AddComponent<BossKidBubble>().destroyEffect = &BubblePop();
}

}  // namespace

const eng::Template& KidBubble() {
    // Static because the brain keeps a pointer to it.
    static eng::Template t{"BossKidBubble", BuildBubble};
    return t;
}

// Serves as the boss definition's brain builder: the caller writes the definition's timings into
// the brain returned here.
BossFighter& KidBrain(eng::Entity& boss) {
    auto& kid = boss.AddComponent<BossKid>();
    kid.bossKidBubbleInst = &KidBubble();
    return kid;
}

}  // namespace cd::content
