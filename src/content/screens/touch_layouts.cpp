/*
 * Holds the authored place, scene name and stored layout of each touch button, all looked up from
 * one table by button and side. The left side's numbers are the source, and the right side's are
 * derived from them.
 */
#include "content/screens/touch_layouts.h"

#include <array>

namespace cd::content {

namespace {

struct Authored {
    const char* leftName;
    const char* rightName;
    const char* key;  // after "touch_left_" or "touch_right_"
    eng::Vec2 at;     // from the left side's corner; the right side's is mirrored
    float size;
};

// Jump and shoot in the corner, the supershot buttons inward of them.
const Authored& Of(TouchButton button) {
    // The enum's value is the row index, so the rows must stay in the order of TouchButton.
    static const Authored table[] = {
        {"LeftJump", "RightJump", "jump_", {110, 130}, 170},
        {"LeftShoot", "RightShoot", "shoot_", {268, 86}, 118},
        {"LeftSupershotUse", "RightSupershotUse", "supershot_use_", {400, 78}, 104},
        {"LeftSupershotSwitch", "RightSupershotSwitch", "supershot_switch_", {500, 58}, 68},
    };
    return table[static_cast<int>(button)];
}

}  // namespace

Kit::Place AuthoredPlace(Side side, TouchButton button) {
    const Authored& a = Of(button);
    const bool left = side == Side::left;
    // Only x changes sign: the left jump button sits at (110, 130) from its corner and the right
    // one at (-110, 130) from the other.
    return {.anchor = {left ? 0.0f : 1.0f, 0},
            .at = {left ? a.at.x : -a.at.x, a.at.y},
            .size = {a.size, a.size}};
}

CustomizedInputButtonData& LayoutData(Side side, TouchButton button) {
    // Built on first use with every key already set, such as "touch_right_shoot_". Callers get a
    // reference into this one array, so they all share the same layout.
    static std::array<std::array<CustomizedInputButtonData, std::size(kTouchButtons)>, 2> data =
        [] {
            std::array<std::array<CustomizedInputButtonData, std::size(kTouchButtons)>, 2> made;
            for (Side s : {Side::left, Side::right})
                for (TouchButton b : kTouchButtons)
                    made[static_cast<int>(s)][static_cast<int>(b)].key =
                        std::string(s == Side::left ? "touch_left_" : "touch_right_") + Of(b).key;
            return made;
        }();
    return data[static_cast<int>(side)][static_cast<int>(button)];
}

const char* ButtonName(Side side, TouchButton button) {
    return side == Side::left ? Of(button).leftName : Of(button).rightName;
}

}  // namespace cd::content
