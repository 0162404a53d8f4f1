// The sniper: a long rifle whose sight trails the person; it fires fast, straight shots only
// once the sight is on them, and it keeps its ground.
#include "bosses/boss_sniper.h"
#include "bosses/boss_sniper_sight.h"
#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/bosses/boss_cast.h"
#include "content/match_assets.h"
#include "core/shooter.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"

namespace cd::content {
namespace {

// The rifle turns at the sniper's hands, on the look's pose so it bobs with the body; its
// shoot point sits at the barrel's end, so the shots leave along the sight.
constexpr eng::Vec2 kGripOnPose{0.05f, -0.1f};
constexpr float kMuzzleAlongBarrel = 0.9f;
// The sight closes 95 % of its gap in under 0.4 s: a person who stops is soon on target.
constexpr float kAimSpeed = 8;

eng::Entity& AddRifle(eng::Entity& boss) {
    eng::Entity* pose = boss.FindChild("pose");
    eng::Entity& gun = (pose ? *pose : boss).AddChild("rifle");
    gun.localPosition = kGripOnPose;
    gun.AddChild("picture").AddComponent<eng::SpriteRenderer>(Art::Sprite("boss_sniper_rifle"),
                                                              ArenaLayers::kFighters, 2);
    gun.AddChild("muzzle").localPosition = {kMuzzleAlongBarrel, 0};
    return gun;
}

void AddSight(eng::Entity& boss, const BossSniper& sniper) {
    eng::Entity& e = boss.AddChild("sight");
    auto& line = e.AddComponent<eng::LineRenderer>();
    line.sortingLayer = ArenaLayers::kFighters;
    line.sortingOrder = -1;  // under the fighters: it ends on the person, not over them
    auto& sight = e.AddComponent<SniperSight>();
    sight.sniper = &sniper;
    sight.line = &line;
    sight.trackingColor = Palette::kWhite.WithAlpha(0.35f);
    sight.onTargetColor = Palette::kLeft;
}

BossFighter& SniperBrain(eng::Entity& boss) {
    auto& sniper = boss.AddComponent<BossSniper>();
    eng::Entity& gun = AddRifle(boss);
    sniper.gunTr = &gun;
    sniper.shootPosTr = gun.FindChild("muzzle");
    sniper.playerPositionRef = &Values(Side::left).position;
    sniper.aimSpeed = kAimSpeed;
    if (auto* shooter = boss.GetComponent<Shooter>()) {
        shooter->view = &gun;  // its right axis is the shooting direction
        shooter->shootPosTr = sniper.shootPosTr;
    }
    AddSight(boss, sniper);
    return sniper;
}

const BossRegistration kBossSniper{{
    .fighter = {.rosterPlace = 80,
                .stats = {.name = "BossSniper",
                          .defaultUnlock = false,
                          .jumpsAmountData = {2},
                          .reloadDurationData = {0.8f},
                          .accuracyData = {0.03f},
                          .maxHealthData = {9},
                          .bulletSpeedData = {30},
                          .maxJumpHeightData = {2.4f},
                          .cratesAmountData = {4}},
                .bodySize = {0.8f, 1.1f},
                .look = {.sprite = "boss_sniper", .height = 1.5f, .bodyHeight = 1.1f},
                .portrait = "boss_sniper"},
    // Its brain fixes its own jump and shoot waits on its first frame.
    .timings = {},
    .brain = &SniperBrain,
}};

}  // namespace
}  // namespace cd::content
