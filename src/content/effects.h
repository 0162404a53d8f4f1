#pragma once
// The match's small effects: particle bursts that remove themselves (spawn ring, jump puff,
// land dust, muzzle flash, impact, hurt sparks) and the heart that pops over a hurt or healed
// fighter; the bosses' bubble burst, blast sparks, teleport puffs and gravity flip.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& SpawnBurst();
const eng::Template& JumpPuff();
const eng::Template& LandDust();
const eng::Template& MuzzleFlash();
const eng::Template& Impact();
const eng::Template& DamageEffect();
const eng::Template& DamageHeartEffect();
// The fox's teleport, seen at both ends: smoke and orange sparks where it vanishes, leaves and
// smoke bursting out where it comes out.
const eng::Template& TeleportVanish();
const eng::Template& TeleportAppear();
// A fighter's gravity turning over: streaks shooting out both ways along the turn.
const eng::Template& GravityFlip();
// The look of a healed effect: hearts and sparkles rising, then gone (a `HealedEffect` on the
// same entity removes it; this adds only what is seen).
void BuildHealedLook(eng::Entity& root);
// The kid's bubble bursting: pink film shreds and white droplets flung all round.
const eng::Template& BubblePop();
// The robot's blast: sparks crackling round the cannon while it charges (they play while
// their entity is active), and sparks spraying off the beam while it fires.
void BuildBlastChargeSparks(eng::Entity& at);
void BuildBeamSparks(eng::Entity& at);

// The wizard's stage set. A bolt that strikes down on the trigger "strike" and fades; a
// circle of runes that opens on "appear" and closes on "disappear"; a stream of wind
// blowing towards -x, still until played.
void BuildLightning(eng::Entity& root);
void BuildFlyOutCircle(eng::Entity& root);
void BuildWindStream(eng::Entity& root, float reach);

}  // namespace cd::content
