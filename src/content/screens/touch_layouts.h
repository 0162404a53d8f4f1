#pragma once
// The on-screen buttons whose layout the player arranges, with their authored places and the
// stored layout each one shares between the match and the controls set-up screen. Each sits
// in its side's bottom corner (the right side's mirrored), anchored there, so a layout keeps
// to its corner in every window shape.
#include "content/screens/kit/widgets.h"
#include "controls/customized_input_button_data.h"
#include "core/side.h"

namespace cd::content {

enum class TouchButton { jump, shoot, supershotUse, supershotSwitch };
inline constexpr TouchButton kTouchButtons[] = {
    TouchButton::jump, TouchButton::shoot, TouchButton::supershotUse, TouchButton::supershotSwitch};

// Where the button is authored: anchored at its side's bottom corner.
Kit::Place AuthoredPlace(Side side, TouchButton button);
// Its stored layout ("touch_left_jump_" followed by the layout's suffixes, and so on).
CustomizedInputButtonData& LayoutData(Side side, TouchButton button);
// Its name in the scene ("LeftJump", "RightSupershotUse", ...).
const char* ButtonName(Side side, TouchButton button);

}  // namespace cd::content
