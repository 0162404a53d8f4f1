/*
 * Makes the setters through which animated values reach an entity; each returned function holds no
 * state and writes straight to the entity it is handed.
 */
#include "platform/animation/bindings.h"

namespace eng::anim {

Binding<Vec2> Position() {
    return [](Entity& e, Vec2 v) { e.localPosition = v; };
}
Binding<float> PositionX() {
    return [](Entity& e, float v) { e.localPosition.x = v; };
}
Binding<float> PositionY() {
    return [](Entity& e, float v) { e.localPosition.y = v; };
}
Binding<float> Rotation() {
    return [](Entity& e, float v) { e.localRotation = v; };
}
Binding<Vec2> Scale() {
    return [](Entity& e, Vec2 v) { e.localScale = v; };
}
Binding<float> ScaleX() {
    return [](Entity& e, float v) { e.localScale.x = v; };
}
Binding<float> ScaleY() {
    return [](Entity& e, float v) { e.localScale.y = v; };
}
Binding<float> UniformScale() {
    return [](Entity& e, float v) { e.localScale = {v, v}; };
}
Binding<bool> Active() {
    return [](Entity& e, bool v) {
        // SetActive is called only on a change, so writing the same value at every update does not
        // switch the entity again.
        if (e.activeSelf() != v) e.SetActive(v);
    };
}

}  // namespace eng::anim
