/*
 * Turns a route of stops into a ship that plays it as animation. RouteKeys translates the stops
 * into key lists, ShipController packs them into a clip, and ShipTemplate builds the entities that
 * the clip's tracks address by path. The root moves, Hull squeezes and Look bobs, while Ring and
 * Beam hang outside Hull so that the squeeze leaves them alone. Drop times become clip events, and
 * ShipTeleport holds the crate template. IntroCrateTemplate builds that crate with its pieces
 * ready but switched off.
 */
#include "content/narrative/ship.h"

#include <memory>
#include <string>

#include "content/art/art.h"
#include "content/narrative/narrative_stage.h"
#include "content/screens/hud.h"
#include "core/crate_debri.h"
#include "core/intro_crate.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "story/ship_teleport.h"

namespace cd::content {

namespace {

using eng::Vec2;
namespace L = NarrativeLayers;

constexpr float kShipScale = 1.6f;
constexpr float kSqueeze = 0.3f;  // seconds the ship takes to squeeze away before a teleport
constexpr float kSpring = 0.35f;  // and to spring back out after it
constexpr float kRingOut = 0.5f;  // the ring's burst at the arrival
constexpr float kFirstDrop = 0.7f, kDropEvery = 0.45f;  // after the arrival
constexpr float kBeamAlpha = 0.55f;
constexpr float kCrateGravity = 1.2f;  // a slow, floaty fall: the crates are the show

// The route as keys: where the ship is, its squeeze, the ring, the beam and the drops.
struct RouteKeys {
    std::vector<eng::Keyframe<Vec2>> position, hullScale;
    std::vector<eng::Keyframe<bool>> ringOn;
    std::vector<eng::Keyframe<float>> ringScale, ringAlpha, beamAlpha;
    std::vector<float> drops;

    // Each key list starts with a resting value at time 0. The stops then append to it in order,
    // with at carrying the last place, so their times must rise.
    explicit RouteKeys(const ShipRoute& route) {
        position.push_back({0, route.start});
        hullScale.push_back({0, {1, 1}});
        ringOn.push_back({0, false});
        ringScale.push_back({0, 1});
        ringAlpha.push_back({0, 0});
        beamAlpha.push_back({0, 0});
        Vec2 at = route.start;
        for (const ShipStop& stop : route.stops) {
            if (stop.flight > 0)
                Fly(at, stop);
            else
                Teleport(at, stop);
            Drop(stop);
            at = stop.to;
        }
    }

    // Repeating the old place at the departure keeps the ship still until then. A stop at 5 with a
    // flight of 5 departs at 0.
    void Fly(Vec2 from, const ShipStop& stop) {
        position.push_back({stop.at - stop.flight, from, eng::Ease::InOutQuad});
        position.push_back({stop.at, stop.to});
    }

    // For a stop at 9 s the squeeze begins at 8.7, the move happens at 9, the spring ends at 9.35
    // and the ring goes off at 9.5. The keys of two teleports stay in order only if the stops are
    // at least 0.8 s apart, kRingOut plus kSqueeze.
    void Teleport(Vec2 from, const ShipStop& stop) {
        const float t = stop.at;
        // Two keys at one time: the first holds the old place up to t and the second makes the
        // ship jump, where a single key would slide it across.
        position.push_back({t, from});
        position.push_back({t, stop.to});
        hullScale.push_back({t - kSqueeze, {1, 1}, eng::Ease::InQuad});
        hullScale.push_back({t, {0.1f, 1.9f}, eng::Ease::OutBack});
        hullScale.push_back({t + kSpring, {1, 1}});
        // The ring closes on the old place and bursts open at the new one.
        ringOn.push_back({t - kSqueeze, true});
        ringOn.push_back({t + kRingOut, false});
        // Ring hangs on the root and jumps with it at t, when it is smallest, so one scale track
        // serves both places.
        ringScale.push_back({t - kSqueeze, 2.5f, eng::Ease::InQuad});
        ringScale.push_back({t, 0.3f, eng::Ease::OutQuad});
        ringScale.push_back({t + kRingOut, 3});
        ringAlpha.push_back({t - kSqueeze, 0});
        ringAlpha.push_back({t, 1});
        ringAlpha.push_back({t + kRingOut, 0});
    }

    // Two crates at a stop of 9 s fall at 9.7 and 10.15; the beam starts to show at 9.35, is full
    // from 9.6 to 10.45 and is gone at 10.75. Without the early return a stop with no crates would
    // still light the beam.
    void Drop(const ShipStop& stop) {
        if (stop.crates <= 0) return;
        const float first = stop.at + kFirstDrop;
        const float last = first + kDropEvery * static_cast<float>(stop.crates - 1);
        beamAlpha.push_back({first - 0.35f, 0});
        beamAlpha.push_back({first - 0.1f, kBeamAlpha});
        beamAlpha.push_back({last + 0.3f, kBeamAlpha});
        beamAlpha.push_back({last + 0.6f, 0});
        for (int i = 0; i < stop.crates; ++i)
            drops.push_back(first + kDropEvery * static_cast<float>(i));
    }
};

std::shared_ptr<const eng::AnimatorController> ShipController(const ShipRoute& route) {
    RouteKeys keys(route);
    auto path = std::make_shared<eng::AnimationClip>("Route");
    path->Add<Vec2>("", eng::anim::Position(), std::move(keys.position));
    path->Add<Vec2>("Hull", eng::anim::Scale(), std::move(keys.hullScale));
    path->Add<bool>("Ring", eng::anim::Active(), std::move(keys.ringOn));
    path->Add<float>("Ring", eng::anim::UniformScale(), std::move(keys.ringScale));
    path->Add<float>("Ring", eng::anim::Alpha(&eng::SpriteRenderer::color),
                     std::move(keys.ringAlpha));
    path->Add<float>("Beam", eng::anim::Alpha(&eng::SpriteRenderer::color),
                     std::move(keys.beamAlpha));
    // The Wizard entity exists only with withWizard, so its track depends on the same flag. His
    // 0.6 multiplies with Look's 1.6 to about 0.96.
    if (route.withWizard)
        path->Add<float>(
            "Hull/Look/Wizard", eng::anim::UniformScale(),
            {{0, 0}, {route.wizardFrom, 0, eng::Ease::OutBack}, {route.wizardFrom + 0.4f, 0.6f}});
    for (float t : keys.drops) path->Event(t, "ON_DROP_CRATES");

    // The ship hovers: a slow bob of its picture, apart from the route.
    auto bob = std::make_shared<eng::AnimationClip>("Bob", true);
    bob->Add<float>("Hull/Look", eng::anim::PositionY(),
                    {{0, 0, eng::Ease::InOutQuad}, {0.8f, 0.12f, eng::Ease::InOutQuad}, {1.6f, 0}});

    auto c = std::make_shared<eng::AnimatorController>();
    // The route and the bob can run side by side on two layers because they drive different
    // properties of different entities.
    c->Layer("Route").State("Route", path);
    c->Layer("Bob").State("Bob", bob);
    return c;
}

eng::SpriteRenderer& AddPicture(eng::Entity& parent, const char* name, const char* sprite,
                                int layer) {
    eng::Entity& e = parent.AddChild(name);
    return e.AddComponent<eng::SpriteRenderer>(Art::Sprite(sprite), layer);
}

}  // namespace

eng::Template ShipTemplate(ShipRoute route) {
    return {"Ship", [route](eng::Entity& root) {
                root.localPosition = route.start;
                eng::Entity& hull = root.AddChild("Hull");
                eng::SpriteRenderer& look = AddPicture(hull, "Look", "narrative_ship", L::kShip);
                look.entity().localScale = {kShipScale, kShipScale};
                if (route.dimmed) look.color = eng::Color(0.55f, 0.58f, 0.68f);
                if (route.withWizard) {
                    // As a child of Look he bobs and squeezes with the ship, and one layer lower
                    // he is drawn behind it.
                    eng::SpriteRenderer& wizard =
                        AddPicture(look.entity(), "Wizard", "boss_wizzard", L::kShip - 1);
                    wizard.entity().localPosition = {0, 0.45f};
                    wizard.entity().localScale = {0, 0};
                }
                eng::SpriteRenderer& ring =
                    AddPicture(root, "Ring", "narrative_teleport_ring", L::kFlash);
                ring.entity().SetActive(false);
                eng::SpriteRenderer& beam =
                    AddPicture(root, "Beam", "narrative_beam", L::kCrates - 1);
                beam.entity().localPosition = {0, -0.8f};
                beam.entity().localScale = {1.2f, 2.2f};
                beam.color.a = 0;

                // The crate template is a function static, so this pointer stays valid after the
                // builder returns.
                root.AddComponent<ShipTeleport>().introCrateInst = &IntroCrateTemplate();
                root.AddComponent<eng::Animator>(ShipController(route));
            }};
}

const eng::Template& IntroCrateTemplate() {
    static eng::Template t{
        "IntroCrate", [](eng::Entity& root) {
            auto& rb = root.AddComponent<eng::Rigidbody>();
            rb.gravityScale = kCrateGravity;
            auto& box = root.AddComponent<eng::BoxCollider>();
            box.size = {0.9f, 0.9f};
            box.isTrigger = true;
            root.AddComponent<eng::SpriteRenderer>(Art::Sprite("coins_crate"), L::kCrates);
            auto& crate = root.AddComponent<IntroCrate>();
            crate._coinsEarnedEffect =
                &root.scene().Instantiate(CoinsEarnedEffectTemplate(), {}, &root);
            for (int i = 0; i < 4; ++i) {
                const std::string sprite = "crate_debris_" + std::to_string(i);
                eng::Entity& piece = root.AddChild("Piece");
                // Odd pieces go right and the first two go up, one to each quarter: piece 2 sits
                // at -0.2, -0.2. With boxes of 0.3 they all start inside the crate's 0.9.
                piece.localPosition = {i % 2 ? 0.2f : -0.2f, i < 2 ? 0.2f : -0.2f};
                piece.AddComponent<eng::Rigidbody>().gravityScale = 3;
                auto& bit = piece.AddComponent<eng::BoxCollider>();
                bit.size = {0.3f, 0.3f};  // light, so the break throws it far
                bit.isTrigger = true;
                piece.AddComponent<eng::SpriteRenderer>(Art::Sprite(sprite), L::kCrates);
                // Removes the piece once it has left the view.
                piece.AddComponent<CrateDebri>().sprites = {Art::Sprite(sprite)};
                // The pieces wait switched off, and the crate keeps pointers to them in debris.
                piece.SetActive(false);
                crate.debris.push_back(&piece);
            }
        }};
    return t;
}

}  // namespace cd::content
