#include "content/crate_templates.h"

#include <array>
#include <string_view>
#include <vector>

#include "content/effects.h"
#include "content/match_assets.h"
#include "content/screens/hud.h"
#include "core/animated_effect.h"
#include "core/coins_crate.h"
#include "core/crate.h"
#include "core/crate_debri.h"
#include "core/health.h"
#include "core/health_crate.h"
#include "platform/graphics/image.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cd::content {

namespace {

// Crates launch 1 to 5 units below the view (half height 5) and should peak inside it.
constexpr float kCrateGravity = 3;
constexpr float kMinLaunchSpeed = 7.5f, kMaxLaunchSpeed = 9.5f;
constexpr float kMinSpin = 30, kMaxSpin = 160;
constexpr float kCrateSize = 0.9f;

// Pixel art, one character a pixel: '.' clear, 'o' outline, 'w' wood, 'l' light wood,
// 'd' dark wood, 'm' the payload's mark, 'h' its highlight.
constexpr std::array<std::string_view, 14> kCrateArt = {
    "oooooooooooooo", "ollllllllllllo", "olddddddddddlo", "oldwwwwwwwwdlo", "oldwlwwwwlwdlo",
    "oldwwlmmlwwdlo", "oldwwmhmmwwdlo", "oldwwmmmmwwdlo", "oldwwlmmlwwdlo", "oldwlwwwwlwdlo",
    "oldwwwwwwwwdlo", "olddddddddddlo", "ollllllllllllo", "oooooooooooooo",
};

std::uint32_t Rgba(std::uint32_t rgb) {
    return (rgb << 8) | 0xffu;
}

eng::Image Bake(const std::vector<std::string_view>& rows, std::uint32_t mark,
                std::uint32_t markLight) {
    eng::Image img;
    img.height = static_cast<int>(rows.size());
    img.width = static_cast<int>(rows.front().size());
    img.rgba.assign(static_cast<std::size_t>(img.width * img.height), 0);
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width && x < static_cast<int>(rows[y].size()); ++x) {
            std::uint32_t c = 0;
            switch (rows[y][x]) {
                case 'o':
                    c = Rgba(0x3b2418);
                    break;
                case 'l':
                    c = Rgba(0xd9a066);
                    break;
                case 'w':
                    c = Rgba(0xb0743c);
                    break;
                case 'd':
                case ' ':
                    c = Rgba(0x7a4a26);
                    break;
                case 'm':
                    c = Rgba(mark);
                    break;
                case 'h':
                    c = Rgba(markLight);
                    break;
                default:
                    break;
            }
            img.rgba[static_cast<std::size_t>(y * img.width + x)] = c;
        }
    }
    return img;
}

const eng::Sprite* MakeSprite(const char* name, eng::Image img) {
    static std::vector<std::unique_ptr<eng::Sprite>> sprites;
    auto s = std::make_unique<eng::Sprite>();
    s->name = name;
    s->width = img.width;
    s->height = img.height;
    s->pixelsPerUnit = img.width / kCrateSize;
    s->texture = eng::Textures::Register(name, std::move(img));
    sprites.push_back(std::move(s));
    return sprites.back().get();
}

const eng::Sprite* CrateSprite(const char* name, std::uint32_t mark, std::uint32_t light) {
    return MakeSprite(name, Bake({kCrateArt.begin(), kCrateArt.end()}, mark, light));
}

// Four splinters cut from the crate's wood.
const std::vector<const eng::Sprite*>& DebrisSprites() {
    static const std::vector<const eng::Sprite*> pieces = [] {
        std::vector<const eng::Sprite*> out;
        const std::vector<std::vector<std::string_view>> shapes = {
            {"oooooo", "olllwo", "owwwdo", "oooooo"},
            {"ooo.", "olwo", "owdo", "owdo", "oooo"},
            {"oooo..", "olwwoo", "owwwdo", ".ooooo"},
            {"oooo", "olwo", "odwo", "oooo"},
        };
        const char* names[] = {"CrateDebris0", "CrateDebris1", "CrateDebris2", "CrateDebris3"};
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            eng::Image img = Bake(shapes[i], 0, 0);
            auto* s = MakeSprite(names[i], std::move(img));
            // Pieces keep the crate's pixel size.
            const_cast<eng::Sprite*>(s)->pixelsPerUnit =
                static_cast<float>(kCrateArt.front().size()) / kCrateSize;
            out.push_back(s);
        }
        return out;
    }();
    return pieces;
}

eng::ParticleSettings Splinters(eng::Color color, int count) {
    eng::ParticleSettings s;
    s.duration = 0.05f;
    s.rate = 0;
    s.bursts = {eng::Burst{0, count}};
    s.lifetimeMin = 0.25f;
    s.lifetimeMax = 0.5f;
    s.speedMin = 2;
    s.speedMax = 5;
    s.coneAngle = 180;
    s.sizeMin = 0.08f;
    s.sizeMax = 0.18f;
    s.sizeOverLife.keys = {{0, 1}, {1, 0}};
    s.startColor = color;
    s.drag = 2;
    s.gravity = {0, -8};
    s.stopAction = eng::StopAction::Destroy;
    s.layer = 41;
    return s;
}

const eng::Template& CrateBreakVfx() {
    static eng::Template t{
        "CrateBreak", [](eng::Entity& e) {
            e.AddComponent<eng::ParticleSystem>(Splinters(eng::Color::Hex(0xd9a066), 16));
            e.AddComponent<AnimatedEffect>().lifetime = 0.5f;
        }};
    return t;
}

void BuildCrate(eng::Entity& root, const eng::Sprite* look) {
    auto& rb = root.AddComponent<eng::Rigidbody>();
    rb.gravityScale = kCrateGravity;
    // A trigger: crates fly up through the platforms and fighters, and shots break them.
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.size = {kCrateSize, kCrateSize};
    box.isTrigger = true;
    root.AddComponent<Health>();
    root.AddComponent<eng::SpriteRenderer>(look, 20);
    auto& crate = root.AddComponent<Crate>();
    crate.minMoveSpeed = kMinLaunchSpeed;
    crate.maxMoveSpeed = kMaxLaunchSpeed;
    crate.minAngularSpeed = kMinSpin;
    crate.maxAngularSpeed = kMaxSpin;
    crate.crateDebri = &CrateDebrisTemplate();
    crate.crateDestroyVfx = &CrateBreakVfx();
}

}  // namespace

const eng::Template& CoinsCrateTemplate() {
    static const eng::Sprite* look = CrateSprite("CoinsCrate", 0xffcc33, 0xfff1a8);
    static eng::Template t{"CoinsCrate", [](eng::Entity& root) {
                               BuildCrate(root, look);
                               auto& coins = root.AddComponent<CoinsCrate>();
                               coins.coinsEarnedEffectInst = &CoinsEarnedEffectTemplate();
                               coins.coinsMultiplierRef = &CoinsMultiplier();
                           }};
    return t;
}

const eng::Template& HealthCrateTemplate() {
    static const eng::Sprite* look = CrateSprite("HealthCrate", 0xff004d, 0xff9fb8);
    static eng::Template t{"HealthCrate", [](eng::Entity& root) {
                               BuildCrate(root, look);
                               root.AddComponent<HealthCrate>().healedEffectInst =
                                   &HealedEffectTemplate();
                           }};
    return t;
}

const eng::Template& CrateDebrisTemplate() {
    static eng::Template t{"CrateDebris", [](eng::Entity& root) {
                               auto& rb = root.AddComponent<eng::Rigidbody>();
                               rb.gravityScale = kCrateGravity;
                               auto& box = root.AddComponent<eng::BoxCollider>();
                               box.size = {0.3f, 0.3f};
                               box.isTrigger = true;
                               root.AddComponent<eng::SpriteRenderer>(nullptr, 19);
                               auto& d = root.AddComponent<CrateDebri>();
                               d.sprites = DebrisSprites();
                               d.minMoveSpeed = 3;
                               d.maxMoveSpeed = 6;
                               d.minAngularSpeed = 180;
                               d.maxAngularSpeed = 540;
                           }};
    return t;
}

const eng::Template& HealedEffectTemplate() {
    static eng::Template t{"HealedEffect", [](eng::Entity& e) {
                               content::BuildHealedLook(e);
                               e.AddComponent<HealedEffect>().lifetime = 0.9f;
                           }};
    return t;
}

}  // namespace cd::content
