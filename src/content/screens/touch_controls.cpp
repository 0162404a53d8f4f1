#include "content/screens/touch_controls.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/match_assets.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/side_colour.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/touch_layouts.h"
#include "content/supershots.h"
#include "controls/control_group.h"
#include "controls/input_button_customizable_pos.h"
#include "core/fighter.h"
#include "input/input_button.h"
#include "input/input_button_visual.h"
#include "input/key_caps.h"
#include "input/side_buttons.h"
#include "input/touch_buttons_visibility.h"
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

// A round button with the side's face, an icon, and the pressed look, laid out as the player
// arranged it.
template <class Relay>
eng::Entity& RoundButton(eng::Entity& parent, const char* name, Side side, TouchButton layout,
                         const eng::Sprite* icon) {
    eng::Entity& e = Kit::Rect(parent, name, AuthoredPlace(side, layout));
    e.AddComponent<InputButtonCustomizablePos>().dataRef = &LayoutData(side, layout);
    auto& face = Kit::Face(e, RoundFace(false), Kit::SideColour(side));
    e.AddComponent<InputButton>();
    if constexpr (!std::is_same_v<Relay, void>) e.AddComponent<Relay>().side = side;
    eng::Entity& iconEntity = Kit::Fill(e, "icon");
    // A share of the button, so the icon grows and shrinks with it.
    iconEntity.GetComponent<eng::UIRect>()->SetAnchors({0.275f, 0.315f}, {0.725f, 0.765f});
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
    Kit::KeyHint(RoundButton<JumpButton>(controls, "jump", side, TouchButton::jump, JumpIcon()),
                 keys.jump, {120, 28}, 22);
    Kit::KeyHint(RoundButton<ShootButton>(controls, "shoot", side, TouchButton::shoot, ShootIcon()),
                 keys.shoot, {120, 28}, 22);

    // The respawn button takes the jump button's place: the spawn is the jump's key too.
    eng::Entity& respawn = Kit::Fill(group, "respawn");
    eng::Entity& respawnButton =
        RoundButton<void>(respawn, "respawnButton", side, TouchButton::jump, JumpIcon());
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

// While the buttons are hidden their keys still show, small, under the side's panel: a key
// cap and the button's icon for jump and for shoot, clear of the arena's floor.
void AddKeyStrip(eng::Entity& canvas, Side side, const SideKeyCaps& keys) {
    const bool left = side == Side::left;
    const eng::Vec2 corner{left ? 0.0f : 1.0f, 1};
    eng::Entity& strip = Kit::Rect(canvas, left ? "LeftKeys" : "RightKeys",
                                   {.anchor = corner,
                                    .pivot = corner,
                                    .at = {left ? 14.0f : -14.0f, -110},
                                    .size = {190, 40}});
    const std::pair<std::string_view, const eng::Sprite*> shown[] = {{keys.jump, JumpIcon()},
                                                                     {keys.shoot, ShootIcon()}};
    float x = 0;
    for (const auto& [key, icon] : shown) {
        const eng::Vec2 at{left ? x : -x, 0};
        eng::Entity& cap = Kit::Rect(
            strip, "KeyCap",
            {.anchor = {corner.x, 0.5f}, .pivot = {corner.x, 0.5f}, .at = at, .size = {40, 40}});
        Kit::Image(cap, nullptr, Palette::kGold);
        Kit::Label(Kit::Fill(cap, "Key"), {.size = 24, .color = Palette::kOutline},
                   std::string(key));
        Kit::Image(Kit::Rect(strip, "Icon",
                             {.anchor = {corner.x, 0.5f},
                              .pivot = {corner.x, 0.5f},
                              .at = {at.x + (left ? 44.0f : -44.0f), 0},
                              .size = {34, 34}}),
                   icon);
        x += 92;
    }
}

}  // namespace

std::array<SideTouchControls, 2> AddTouchControls(eng::Scene& scene, bool withRightSide) {
    std::array<SideTouchControls, 2> sides;
    scene.Instantiate(
        [&](eng::Entity& root) {
            auto& visibility = root.AddComponent<TouchButtonsVisibility>();
            visibility.canvas = &Kit::ScreenCanvas(root, Kit::CanvasOrder::kTouchControls);
            // A canvas of its own, so it shows while the buttons' canvas is off.
            eng::Entity& keys = root.AddChild("Keys");
            visibility.keysCanvas = &Kit::ScreenCanvas(keys, Kit::CanvasOrder::kTouchControls);
            sides[0] = AddSide(root, Side::left, KeyCapsOf(Side::left));
            AddKeyStrip(keys, Side::left, KeyCapsOf(Side::left));
            if (withRightSide) {
                sides[1] = AddSide(root, Side::right, KeyCapsOf(Side::right));
                AddKeyStrip(keys, Side::right, KeyCapsOf(Side::right));
            }
        },
        "TouchControls");
    return sides;
}

}  // namespace cd::content
