#include "content/screens/touch_controls.h"

#include <type_traits>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/match_assets.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/side_colour.h"
#include "content/screens/kit/side_marker.h"
#include "content/screens/kit/widgets.h"
#include "content/supershots.h"
#include "controls/control_group.h"
#include "core/fighter.h"
#include "input/input_button.h"
#include "input/input_button_visual.h"
#include "input/key_caps.h"
#include "input/side_buttons.h"
#include "localisation/text_localiser_ui.h"
#include "platform/graphics/ui/ui_rect.h"

namespace cd::content {
namespace {

// Round faces in white and grey, tinted with the side's colour; pressed sinks by a pixel.
const eng::Sprite* RoundFace(bool down) {
    return Art::Sprite(down ? "touch_down" : "touch_idle");
}

const eng::Sprite* JumpIcon() {
    return Art::Sprite("touch_jump");
}

const eng::Sprite* ShootIcon() {
    return Art::Sprite("touch_shoot");
}

// A caption in the player's language, white on the navy outline so it reads on any backdrop.
eng::UILabel& Caption(eng::Entity& e, const char* key, float size) {
    return Kit::LocalisedLabel(e, {.size = size, .outline = Palette::kOutline, .wrap = true}, key);
}

// A round button with the side's face, an icon, and the pressed look.
template <class Relay>
eng::Entity& RoundButton(eng::Entity& parent, const char* name, Side side, eng::Vec2 anchor,
                         eng::Vec2 at, float size, const eng::Sprite* icon) {
    eng::Entity& e = Kit::Rect(parent, name, {.anchor = anchor, .at = at, .size = {size, size}});
    auto& face = Kit::Face(e, RoundFace(false), Kit::SideColour(side));
    e.AddComponent<InputButton>();
    if constexpr (!std::is_same_v<Relay, void>) e.AddComponent<Relay>().side = side;
    eng::Entity& iconEntity =
        Kit::Rect(e, "icon", {.at = {0, size * 0.04f}, .size = {size * 0.45f, size * 0.45f}});
    auto& visual = e.AddComponent<InputButtonVisual>();
    visual.bkgImg = &face;
    visual.bkgIdleSprite = RoundFace(false);
    visual.bkgDownSprite = RoundFace(true);
    visual.iconImg = &Kit::Image(iconEntity, icon);
    visual.iconIdleSprite = icon;
    visual.iconDownSprite = icon;
    return e;
}

// The respawn button's caption: "Join" until the side's fighter first dies, "Respawn" after.
// It sits on the side's group, which stays active while the button is hidden.
class JoinCaption : public eng::Component {
  public:
    Side side = Side::left;
    TextLocaliserUI* caption = nullptr;

  protected:
    void OnEnable() override {
        Listen(Fighter::fighterDiedEvent(), [this](Side s) {
            if (s != side) return;
            caption->key = "hud_respawn";
            caption->UpdateInfo();
        });
    }
};

SideTouchControls AddSide(eng::Entity& canvas, Side side, const SideKeyCaps& keys) {
    const bool left = side == Side::left;
    const float sx = left ? 1.0f : -1.0f;
    const eng::Vec2 corner{left ? 0.0f : 1.0f, 0.0f};
    SideTouchControls out;

    eng::Entity& group = Kit::Fill(canvas, left ? "LeftControlGroup" : "RightControlGroup");

    eng::Entity& controls = Kit::Fill(group, "controls");
    eng::Entity& jump =
        RoundButton<JumpButton>(controls, "jump", side, corner, {sx * 110, 130}, 170, JumpIcon());
    Kit::KeyHint(jump, keys.jump, {120, 28}, 22);
    Kit::SideMarkerOnButton(jump, side, 170);
    Kit::KeyHint(
        RoundButton<ShootButton>(controls, "shoot", side, corner, {sx * 268, 86}, 118, ShootIcon()),
        keys.shoot, {120, 28}, 22);

    eng::Entity& respawn = Kit::Fill(group, "respawn");
    eng::Entity& respawnButton =
        RoundButton<void>(respawn, "respawnButton", side, corner, {sx * 150, 150}, 200, JumpIcon());
    Kit::SideMarkerOnButton(respawnButton, side, 200);
    eng::Entity& caption = Kit::Rect(respawnButton, "caption",
                                     {.anchor = {0.5f, 0.0f}, .at = {0, -24}, .size = {320, 44}});
    Caption(caption, "hud_join", 30);
    auto& join = group.AddComponent<JoinCaption>();
    join.side = side;
    join.caption = caption.GetComponent<TextLocaliserUI>();
    out.respawnButton = respawnButton.GetComponent<InputButton>();

    // The side's half of the screen: a touch anywhere there brings its buttons back.
    eng::Entity& wait = group.AddChild("waitForTouch");
    auto& area = wait.AddComponent<eng::UIRect>();
    area.SetAnchors({left ? 0.0f : 0.5f, 0.0f}, {left ? 0.5f : 1.0f, 1.0f});
    area.sizeDelta = {0, 0};
    Kit::Face(wait, nullptr, eng::Color::Clear());
    out.waitForTouchButton = &wait.AddComponent<InputButton>();
    // The hint sits where the buttons come back, clear of the supershot buttons.
    eng::Entity& hint =
        Kit::Rect(wait, "hint", {.anchor = corner, .at = {sx * 150, 130}, .size = {260, 90}});
    Caption(hint, "hud_tap_to_show_controls", 26).color = eng::Color::White().WithAlpha(0.85f);

    auto& controlGroup = group.AddComponent<ControlGroup>();
    controlGroup.side = side;
    controlGroup.controlsTr = &controls;
    controlGroup.respawnTr = &respawn;
    controlGroup.matchSetup = &TheMatchSetup();
    controlGroup.waitForTouchTr = &wait;
    return out;
}

}  // namespace

std::array<SideTouchControls, 2> AddTouchControls(eng::Scene& scene, bool withRightSide) {
    std::array<SideTouchControls, 2> sides;
    scene.Instantiate(
        [&](eng::Entity& root) {
            Kit::ScreenCanvas(root, Kit::CanvasOrder::kTouchControls);
            sides[0] = AddSide(root, Side::left, KeyCapsOf(Side::left));
            if (withRightSide) sides[1] = AddSide(root, Side::right, KeyCapsOf(Side::right));
        },
        "TouchControls");
    return sides;
}

}  // namespace cd::content
