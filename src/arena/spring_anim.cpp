/*
 * Solves for the end-of-step value and velocity together, dividing both by one determinant.
 */
#include "arena/spring_anim.h"

namespace cd::SpringAnim {

void springFloat(float& x, float& v, float g, float zeta, float omega, float h) {
    const float f = 1 + 2 * h * zeta * omega;
    const float hoo = h * omega * omega;
    const float det = f + h * hoo;
    const float nextX = (f * x + h * v + h * hoo * g) / det;
    // Needs the old x, hence nextX. From rest at 0 with g, zeta, omega and h all 1, both become
    // 0.25.
    v = (v + hoo * (g - x)) / det;
    x = nextX;
}

void springVector3(eng::Vec3& x, eng::Vec3& v, eng::Vec3 g, float zeta, float omega, float h) {
    springFloat(x.x, v.x, g.x, zeta, omega, h);
    springFloat(x.y, v.y, g.y, zeta, omega, h);
    springFloat(x.z, v.z, g.z, zeta, omega, h);
}

}  // namespace cd::SpringAnim
