// The balloon supershot: a balloon lifting a bomb on a rope from the arena's centre, drifting
// over the opponent's half until the fuse burns down.
#include "supershots/balloon.h"

#include <string>
#include <vector>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/sounds/sound_library.h"
#include "content/supershots/one_shot_burst.h"
#include "content/supershots/supershot_kinds.h"
#include "core/health.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "supershots/balloon_bomb.h"
#include "supershots/fuse_image.h"

namespace cd::content {

namespace {

// --- the balloon's tuning: a near-neutral float, so the bomb hangs at ledge height and
// drifts over the opponent's half in about the fuse's time.
constexpr float kBalloonMass = 0.5f;
constexpr float kRopeSegmentMass = 0.03f;
constexpr float kBombMass = 0.4f;
constexpr float kHangingGravityScale = 2;
constexpr float kLift = 0.06f;  // the balloon's upward force beyond what it carries
constexpr int kRopeSegments = 4;
constexpr float kRopeSegmentLength = 0.4f;
constexpr float kBalloonRadius = 0.55f;

float BalloonGravityScale() {
    const float hanging = (kRopeSegments * kRopeSegmentMass + kBombMass) * kHangingGravityScale;
    return -(hanging + kLift) / kBalloonMass;
}

const eng::Sprite* BalloonSprite() {
    return Art::Sprite("balloon");
}

const eng::Sprite* BombSprite() {
    return Art::Sprite("bomb");
}

const eng::Sprite* FuseDisc() {
    return Art::Sprite("fuse_disc");
}

eng::ParticleSettings Blast() {
    eng::ParticleSettings s = OneShotBurst(48);
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.7f;
    s.speedMin = 3;
    s.speedMax = 9;
    s.emitRadius = 0.3f;
    s.sizeMin = 0.25f;
    s.sizeMax = 0.6f;
    s.sizeOverLife.keys = {{0, 1.2f}, {1, 0}};
    s.startColor = Palette::kGold;
    s.colorOverLife.keys = {
        {0, eng::Color::White()}, {0.4f, Palette::kOrange}, {1, Palette::kDarkRed.WithAlpha(0)}};
    s.drag = 4;
    return s;
}

eng::ParticleSettings Puff() {
    eng::ParticleSettings s = OneShotBurst(16);
    s.lifetimeMin = 0.25f;
    s.lifetimeMax = 0.5f;
    s.speedMin = 1.5f;
    s.speedMax = 3.5f;
    s.sizeMin = 0.15f;
    s.sizeMax = 0.3f;
    s.sizeOverLife.keys = {{0, 1}, {1, 0}};
    s.startColor = Palette::kWhite;
    s.colorOverLife.keys = {{0, eng::Color::White()}, {1, eng::Color::White().WithAlpha(0)}};
    s.drag = 3;
    return s;
}

const eng::Template& BalloonExplosion() {
    static eng::Template t{"BalloonExplosion",
                           [](eng::Entity& e) { e.AddComponent<eng::ParticleSystem>(Blast()); }};
    return t;
}

const eng::Template& BalloonSpawnPuff() {
    static eng::Template t{"BalloonSpawnPuff",
                           [](eng::Entity& e) { e.AddComponent<eng::ParticleSystem>(Puff()); }};
    return t;
}

eng::Rigidbody& HangingBody(eng::Entity& e, float mass, float drag) {
    auto& rb = e.AddComponent<eng::Rigidbody>();
    rb.mass = mass;
    rb.gravityScale = kHangingGravityScale;
    rb.linearDrag = drag;
    rb.angularDrag = 1;
    return rb;
}

void Tie(eng::Entity& e, eng::Rigidbody& to, eng::Vec2 anchorOnTo, float length) {
    auto& rope = e.AddComponent<eng::DistanceJoint>();
    rope.connectedBody = &to;
    rope.connectedAnchor = anchorOnTo;
    rope.length = length;
    rope.minLength = 0;
    rope.maxLength = length;
}

void BuildBalloonBomb(eng::Entity& root) {
    auto& rb = root.AddComponent<eng::Rigidbody>();
    rb.gravityScale = BalloonGravityScale();
    rb.linearDrag = 0.25f;
    rb.angularDrag = 2;
    rb.freezeRotation = true;

    eng::Entity& view = root.AddChild("view");
    view.AddComponent<eng::SpriteRenderer>(BalloonSprite(), 30, 1);

    // The hit box: a trigger, so the balloon shoves nobody while shots still find it.
    eng::Entity& hitBox = root.AddChild("HitBox");
    auto& box = hitBox.AddComponent<eng::CircleCollider>();
    box.radius = kBalloonRadius;
    box.isTrigger = true;
    // The balloon's mass comes from its hit box, so the launch push counts from the start.
    box.density = kBalloonMass / (eng::kPi * kBalloonRadius * kBalloonRadius);
    hitBox.AddComponent<Health>();

    const eng::Vec2 knot{0, -kBalloonRadius - 0.05f};
    eng::Entity& top = root.AddChild("RopeTop");
    top.localPosition = knot;

    std::vector<eng::EntityHandle> parts{&top};
    eng::Rigidbody* above = &rb;
    eng::Vec2 anchor = knot;
    for (int i = 0; i < kRopeSegments; ++i) {
        eng::Entity& seg = root.AddChild("Rope" + std::to_string(i));
        seg.localPosition = knot + eng::Vec2{0, -kRopeSegmentLength * (i + 1)};
        eng::Rigidbody& body = HangingBody(seg, kRopeSegmentMass, 0.6f);
        Tie(seg, *above, anchor, kRopeSegmentLength);
        parts.emplace_back(&seg);
        above = &body;
        anchor = {};
    }
    eng::Entity& bomb = root.AddChild("Bomb");
    bomb.localPosition = knot + eng::Vec2{0, -kRopeSegmentLength * (kRopeSegments + 1)};
    HangingBody(bomb, kBombMass, 0.3f);
    Tie(bomb, *above, {}, kRopeSegmentLength);
    parts.emplace_back(&bomb);
    eng::Entity& bombView = bomb.AddChild("view");
    bombView.localPosition = {0, -0.2f};
    bombView.AddComponent<eng::SpriteRenderer>(BombSprite(), 30, 2);
    eng::Entity& fuse = bomb.AddChild("Fuse");
    fuse.localPosition = {0, -0.2f};
    // A clock ring around the bomb: drawn behind it, wider than it, on a dark track, so the
    // burnt part shows too; gold turning red for the last seconds.
    auto& timer = fuse.AddComponent<FuseImage>();
    timer.sprite = FuseDisc();
    timer.color = Palette::kGold;
    timer.trackColor = Palette::kOutline.WithAlpha(0.6f);
    timer.lowColor = Palette::kLeft;
    timer.lowBelow = 0.3f;
    timer.sortingLayer = 30;
    timer.sortingOrder = 1;

    auto& line = root.AddComponent<eng::LineRenderer>();
    line.width = 0.06f;
    line.color = Palette::kWhite;
    line.sortingLayer = 30;
    line.sortingOrder = 0;

    auto& bb = root.AddComponent<BalloonBomb>();
    bb.ropeLine = &line;
    bb.bomb = &bomb;
    bb.timerImg = &timer;
    bb.explosionInst = &BalloonExplosion();
    bb.ropeParts = std::move(parts);
}

const eng::Template& BalloonBombTemplate() {
    static eng::Template t{"BalloonBomb", BuildBalloonBomb};
    return t;
}

// "explosion" as the bomb goes off.
const SoundGroupsRegistration kBalloonSounds{"BalloonSounds"};

const SupershotRegistration kBalloon{{
    .poolPlace = 10,
    .name = "BalloonSupershot",
    .icon = "icon_balloon",
    .effect =
        [](eng::Entity& copy) {
            auto& balloon = copy.AddComponent<Balloon>();
            balloon.balloonBombInst = &BalloonBombTemplate();
            balloon.spawnVfx = &BalloonSpawnPuff();
        },
}};

}  // namespace

}  // namespace cd::content
