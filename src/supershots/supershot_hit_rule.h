#pragma once
// How much a supershot object takes off a Health: a target strictly between 1 and the nominal
// damage is left at exactly 1, so a supershot alone never finishes a healthy fighter unless
// it had no more than the full hit; anything else takes the full nominal damage.
namespace cd {

constexpr float SupershotHitAmount(float nominal, float health) {
    return (health > 1 && health < nominal) ? health - 1 : nominal;
}

}  // namespace cd
