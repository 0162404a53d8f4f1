#pragma once
// Each side's marker: a round badge with a "1" on the left, a diamond with a "2" on the
// right, so the sides differ in shape and number as well as in red and blue. The fighters,
// the HUD and the touch buttons wear it.
#include "content/art/art.h"
#include "content/screens/kit/widgets.h"
#include "core/side.h"

namespace cd::Kit {

inline const eng::Sprite* SideMarker(Side side) {
    return Art::Sprite(side == Side::left ? "side_marker_1" : "side_marker_2");
}

// The marker as a widget in `place` under `parent`.
inline eng::UIImage& SideMarkerImage(eng::Entity& parent, Side side, const Place& place) {
    return Image(Rect(parent, "SideMarker", place), SideMarker(side));
}

// The marker on a round touch button of `diameter` canvas units, at its upper outer edge
// (away from the other side), clear of its icon and of the key hint over it.
inline eng::UIImage& SideMarkerOnButton(eng::Entity& button, Side side, float diameter) {
    const float out = side == Side::left ? -1.0f : 1.0f;
    return SideMarkerImage(button, side,
                           {.at = {out * diameter * 0.36f, diameter * 0.36f},
                            .size = {diameter * 0.3f, diameter * 0.3f}});
}

}  // namespace cd::Kit
