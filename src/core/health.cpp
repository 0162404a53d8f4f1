/*
 * Clamps hit points between zero and the maximum set by Init, raising events as damage and healing
 * land. Once they reach zero, neither damage nor heal changes them.
 */
#include "core/health.h"

#include <cmath>

namespace cd {

namespace {
eng::Vec3 Normalized(eng::Vec3 v) {
    float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Too short to divide by, so a zero direction gives a zero vector instead of NaN.
    if (len < 1e-6f) return {};
    return {v.x / len, v.y / len, v.z / len};
}
}  // namespace

void Health::Init(float maxValue) {
    health = initialHealth = maxValue;
}

bool Health::damage(eng::Entity* damager, float amount, eng::Vec3 dir) {
    if (isImmune) {
        damagedImmunedEvent.Raise();
        return false;
    }
    if (health <= 0) return false;
    health = eng::Mathf::Clamp(health - amount, 0, initialHealth);
    // Reports the full amount, even beyond what was left: a hit of 3 on 1 health reports 3.
    damagedEvent.Raise(Normalized(dir), amount);
    someoneDamagedEvent().Raise();
    // Death is reported once, by the hit that empties the health, after its damage events.
    if (health <= 0) diedEvent.Raise(damager);
    return true;
}

void Health::heal(float amount) {
    if (health <= 0) return;
    health = eng::Mathf::Clamp(health + amount, 0, initialHealth);
    healedEvent.Raise();
}

void Health::heal01(float goalPercentage) {
    // Passes the difference: with a maximum of 10, health at 2 and a goal of 0.5, it heals 3 to
    // reach 5.
    heal(initialHealth * goalPercentage - health);
}

void Health::immunitySwitch(bool targState) {
    if (health > 0) isImmune = targState;
}

float Health::getHealth01() const {
    return initialHealth > 0 ? eng::Mathf::Clamp01(health / initialHealth) : 0.0f;
}

}  // namespace cd
