#pragma once
// Ready-made bindings for tracks: the transform and activity of the target entity, and any
// field of a component on it (a sprite renderer's colour or picture, a UI image's colour).
#include <string>

#include "platform/animation/track.h"
#include "platform/entity.h"

namespace eng::anim {

Binding<Vec2> Position();  // local position
Binding<float> PositionX();
Binding<float> PositionY();
Binding<float> Rotation();  // local degrees
Binding<Vec2> Scale();      // local scale
Binding<float> ScaleX();
Binding<float> ScaleY();
Binding<float> UniformScale();
Binding<bool> Active();

// A field of the first component of type C on the target (skipped when there is none), e.g.
// Field(&SpriteRenderer::color) or Field(&SpriteRenderer::sprite).
template <class C, class T>
Binding<T> Field(T C::*member) {
    return [member](Entity& e, T value) {
        if (C* c = e.GetComponent<C>()) c->*member = value;
    };
}
// Only the alpha of a colour field, so a fade keeps the authored tint.
template <class C>
Binding<float> Alpha(Color C::*member) {
    return [member](Entity& e, float a) {
        if (C* c = e.GetComponent<C>()) (c->*member).a = a;
    };
}

}  // namespace eng::anim
