#pragma once
// Bindings for animating UI widgets: an image's or label's colour and alpha, and a group's
// alpha (the usual fade of a window). Header-only, so the animator core needs no UI.
#include "platform/animation/bindings.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_graphic.h"

namespace eng::anim {

inline Binding<Color> UIColor() {
    return Field(&UIGraphic::color);
}
inline Binding<float> UIAlpha() {
    return Alpha(&UIGraphic::color);
}
inline Binding<float> UIGroupAlpha() {
    return Field(&UIGroup::alpha);
}

}  // namespace eng::anim
