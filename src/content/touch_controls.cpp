/*
 * Builds one canvas of on-screen buttons for the left side and, if asked, the right. Each side is
 * a group with three overlapping panels: the playing buttons, the respawn button and a half-screen
 * touch area; ControlGroup shows at most one of them at a time. Jump and shoot carry a relay
 * component that knows its side, while the respawn button and the touch area are handed back as
 * pointers for the caller to use. Those pointers lead into entities of the scene, so they are good
 * only while the canvas exists.
 */
#include "content/touch_controls.h"

#include <type_traits>

#include "content/supershots.h"
#include "controls/control_group.h"
#include "input/input_button.h"
#include "input/input_button_visual.h"
#include "input/side_buttons.h"
#include "localisation/text_localiser_ui.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"

namespace cd::content {
namespace {

constexpr int kCanvasOrder = 5;  // under the HUD (10)

// Round faces in white and grey, tinted with the side's colour; pressed sinks by a pixel.
const eng::Sprite* Face(bool down) {
    // Each face is made once, on the first call, and shared by all the buttons. Both grids are 14
    // by 14 with the same two bottom rows, so swapping them moves the top edge down without moving
    // or resizing the button.
    static const eng::Sprite* idle = PixelSprite("touch_idle", {
                                                                   "....kkkkkk....",
                                                                   "..kkwwwwwwkk..",
                                                                   ".kwwwwwwwwwwk.",
                                                                   ".kwwwwwwwwwwk.",
                                                                   "kwwwwwwwwwwwwk",
                                                                   "kwwwwwwwwwwwwk",
                                                                   "kwwwwwwwwwwwwk",
                                                                   "kwwwwwwwwwwwwk",
                                                                   "kwwwwwwwwwwwwk",
                                                                   "kllllllllllllk",
                                                                   ".kllllllllllk.",
                                                                   ".kkllllllllkk.",
                                                                   "..kkkkkkkkkk..",
                                                                   "....kkkkkk....",
                                                               });
    static const eng::Sprite* pressed = PixelSprite("touch_down", {
                                                                      "..............",
                                                                      "....kkkkkk....",
                                                                      "..kkwwwwwwkk..",
                                                                      ".kwwwwwwwwwwk.",
                                                                      ".kwwwwwwwwwwk.",
                                                                      "kwwwwwwwwwwwwk",
                                                                      "kwwwwwwwwwwwwk",
                                                                      "kwwwwwwwwwwwwk",
                                                                      "kwwwwwwwwwwwwk",
                                                                      "kwwwwwwwwwwwwk",
                                                                      ".kwwwwwwwwwwk.",
                                                                      ".kkwwwwwwwwkk.",
                                                                      "..kkkkkkkkkk..",
                                                                      "....kkkkkk....",
                                                                  });
    return down ? pressed : idle;
}

// Every value other than left gets the blue. The colour is opaque here; RoundButton lowers the
// alpha.
eng::Color SideColour(Side side) {
    return side == Side::left ? eng::Color::Hex(0xe43b44) : eng::Color::Hex(0x3b5dc9);
}

// An upward arrow over a bar, used for jumping and again on the respawn button.
const eng::Sprite* JumpIcon() {
    static auto* s = PixelSprite("touch_jump", {
                                                   "....ww....",
                                                   "...wwww...",
                                                   "..wwwwww..",
                                                   ".wwwwwwww.",
                                                   "...wwww...",
                                                   "...wwww...",
                                                   "...wwww...",
                                                   "..........",
                                                   ".wwwwwwww.",
                                               });
    return s;
}

// Both sides use this same picture; it is not mirrored for the right.
const eng::Sprite* ShootIcon() {
    static auto* s = PixelSprite("touch_shoot", {
                                                    "...yyy....",
                                                    "..yoooy...",
                                                    ".yoooooy..",
                                                    ".yoooooyww",
                                                    ".yoooooy..",
                                                    "..yoooy...",
                                                    "...yyy....",
                                                });
    return s;
}

eng::Entity& RectChild(eng::Entity& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                       eng::Vec2 size) {
    eng::Entity& e = parent.AddChild(name);
    auto& r = e.AddComponent<eng::UIRect>();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the child's
    // whole size and `at` is its offset from that point. Anchored at {1, 0}, an offset of {-110,
    // 130} goes inward from the corner on both axes.
    r.SetAnchors(anchor, anchor);
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return e;
}

eng::UILabel& Caption(eng::Entity& e, const char* key, float size) {
    auto& label = e.AddComponent<eng::UILabel>();
    label.style.sizePx = size;
    label.style.bold = true;
    label.style.color = eng::Color::White();
    label.style.outline = eng::Color::Hex(0x1a1c2c);
    label.style.outlinePx = 3;
    // The localiser is given only the key, so no text is set here. The label is returned for
    // callers that want to change the look, as the touch hint does to fade its colour.
    e.AddComponent<cd::TextLocaliserUI>().key = key;
    return label;
}

// A round button with the side's face, an icon, and the pressed look.
template <class Relay>
eng::Entity& RoundButton(eng::Entity& parent, const char* name, Side side, eng::Vec2 anchor,
                         eng::Vec2 at, float size, const eng::Sprite* icon) {
    eng::Entity& e = RectChild(parent, name, anchor, at, {size, size});
    auto& face = e.AddComponent<eng::UIImage>();
    face.sprite = Face(false);
    face.color = SideColour(side).WithAlpha(0.85f);
    e.AddComponent<InputButton>();
    // A void Relay leaves the button without a component that acts for a side; the respawn button
    // is built so, and its InputButton is returned to the caller instead.
    if constexpr (!std::is_same_v<Relay, void>) e.AddComponent<Relay>().side = side;
    // The icon scales with the button: at size 170 it is 76.5 units square and sits 6.8 off the
    // centre.
    eng::Entity& iconEntity = RectChild(e, "icon", {0.5f, 0.5f}, {0, size * 0.04f},
                                        {size * 0.45f, size * 0.45f});
    auto& iconImage = iconEntity.AddComponent<eng::UIImage>();
    iconImage.sprite = icon;
    // The icon lies over the face and would otherwise take the touches meant for the button under
    // it.
    iconImage.raycastTarget = false;
    auto& visual = e.AddComponent<InputButtonVisual>();
    visual.bkgImg = &face;
    visual.bkgIdleSprite = Face(false);
    visual.bkgDownSprite = Face(true);
    visual.iconImg = &iconImage;
    // The same icon for both states, so a press shows only in the face.
    visual.iconIdleSprite = icon;
    visual.iconDownSprite = icon;
    return e;
}

SideTouchControls AddSide(eng::Entity& canvas, Side side) {
    const bool left = side == Side::left;
    // Offsets are written for the left side and mirrored by this sign, so jump is 110 in from the
    // left edge or -110 from the right one.
    const float sx = left ? 1.0f : -1.0f;
    const eng::Vec2 corner{left ? 0.0f : 1.0f, 0.0f};
    SideTouchControls out;

    eng::Entity& group = canvas.AddChild(left ? "LeftControlGroup" : "RightControlGroup");
    // The group and its panels fill the canvas, so the corner anchors of the buttons mean the
    // canvas's own corners.
    group.AddComponent<eng::UIRect>().Stretch();

    eng::Entity& controls = group.AddChild("controls");
    controls.AddComponent<eng::UIRect>().Stretch();
    RoundButton<JumpButton>(controls, "jump", side, corner, {sx * 110, 130}, 170, JumpIcon());
    // With centred pivots the two buttons are about 164 units apart, against radii of 85 and 59,
    // which leaves some 20 units between them. Changing a size or an offset here eats into that
    // gap.
    RoundButton<ShootButton>(controls, "shoot", side, corner, {sx * 268, 86}, 118, ShootIcon());

    eng::Entity& respawn = group.AddChild("respawn");
    respawn.AddComponent<eng::UIRect>().Stretch();
    // This lies over the place of the jump button, so the two panels must not be active together.
    eng::Entity& respawnButton =
        RoundButton<void>(respawn, "respawnButton", side, corner, {sx * 150, 150}, 200, JumpIcon());
    eng::Entity& respawnCaption =
        RectChild(respawnButton, "caption", {0.5f, 0.0f}, {0, -24}, {320, 44});
    Caption(respawnCaption, "hud_respawn", 30);
    out.respawnButton = respawnButton.GetComponent<InputButton>();

    // The side's half of the screen: a touch anywhere there brings its buttons back.
    eng::Entity& wait = group.AddChild("waitForTouch");
    auto& area = wait.AddComponent<eng::UIRect>();
    // Anchors that are apart stretch the area between them: 0 to 0.5 of the width for the left,
    // 0.5 to 1 for the right, and the full height. The zero sizeDelta below adds nothing to that,
    // so on a canvas 1280 wide each side gets exactly 640.
    area.SetAnchors({left ? 0.0f : 0.5f, 0.0f}, {left ? 0.5f : 1.0f, 1.0f});
    area.sizeDelta = {0, 0};
    // Draws nothing, but gives the touch area an image that can be hit.
    wait.AddComponent<eng::UIImage>().color = eng::Color::Clear();
    out.waitForTouchButton = &wait.AddComponent<InputButton>();
    // The hint sits where the buttons come back, clear of the supershot buttons.
    eng::Entity& hint = RectChild(wait, "hint", corner, {sx * 150, 130}, {260, 90});
    Caption(hint, "hud_tap_to_show_controls", 26).color = eng::Color::White().WithAlpha(0.85f);

    auto& controlGroup = group.AddComponent<ControlGroup>();
    controlGroup.side = side;
    // ControlGroup switches these whole panels, so a new button belongs under the panel it should
    // appear with.
    controlGroup.controlsTr = &controls;
    controlGroup.respawnTr = &respawn;
    controlGroup.waitForTouchTr = &wait;
    return out;
}

}  // namespace

std::array<SideTouchControls, 2> AddTouchControls(eng::Scene& scene, bool withRightSide) {
    std::array<SideTouchControls, 2> sides;
    // The builder fills `sides` by reference, so the return below relies on it having run inside
    // this call.
    scene.Instantiate(
        [&](eng::Entity& root) {
            auto& canvas = root.AddComponent<eng::Canvas>();
            // Expand keeps at least this area in view, whatever the window's shape, so the fixed
            // offsets above have room. Even the shoot button, the farthest in, ends near 327 with
            // a centred pivot, well within its half.
            canvas.referenceResolution = {1280, 720};
            canvas.scaleMode = eng::Canvas::ScaleMode::Expand;
            canvas.sortOrder = kCanvasOrder;
            sides[0] = AddSide(root, Side::left);
            // Without a right side, the second element keeps its default value.
            if (withRightSide) sides[1] = AddSide(root, Side::right);
        },
        "TouchControls");
    return sides;
}

}  // namespace cd::content
