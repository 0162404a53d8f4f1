#pragma once
// Lays out the children of its entity in a row or a column, in tree order, with padding and
// spacing. Each child keeps its own size (sizeDelta), or fills the cross axis when
// `controlCrossSize` is set; `childAlignment` places the run inside the padded area
// (0..1 on each axis, y up: (0, 1) is the top-left). Children with ignoreLayout, inactive
// ones, and those without a UIRect take no room.
#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class UILayoutGroup : public Component {
  public:
    enum class Axis : std::uint8_t { Horizontal, Vertical };
    Axis axis = Axis::Horizontal;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 0;
    Vec2 childAlignment{0, 1};
    bool controlCrossSize = false;

    // The child's rectangle in the parent's own units, given the parent's rectangle.
    Rect ChildRect(const Rect& parent, const Entity& child) const;
};

class HorizontalLayoutGroup : public UILayoutGroup {
  public:
    HorizontalLayoutGroup() { axis = Axis::Horizontal; }
};

class VerticalLayoutGroup : public UILayoutGroup {
  public:
    VerticalLayoutGroup() { axis = Axis::Vertical; }
};

}  // namespace eng
