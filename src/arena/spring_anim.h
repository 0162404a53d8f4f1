#pragma once
// A damped spring, stepped by implicit Euler integration, so it stays stable at any step:
// value x and velocity v pulled towards the target g with damping ratio zeta and angular
// frequency omega, over a step of h seconds.
#include "platform/math.h"

namespace cd::SpringAnim {

void springFloat(float& x, float& v, float g, float zeta, float omega, float h);
// Each component on its own.
void springVector3(eng::Vec3& x, eng::Vec3& v, eng::Vec3 g, float zeta, float omega, float h);

}  // namespace cd::SpringAnim
