#include "content/screens/hud.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/bosses/story_levels.h"
#include "content/match_assets.h"
#include "content/online/online_link.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/side_colour.h"
#include "content/screens/kit/side_marker.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/off_view_marker.h"
#include "content/screens/slot_fill_hint.h"
#include "content/screens/touch_layouts.h"
#include "content/supershots.h"
#include "controls/input_button_customizable_pos.h"
#include "input/key_caps.h"
#include "input/side_buttons.h"
#include "localisation/label_text.h"
#include "localisation/languages.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/animation/ui_bindings.h"
#include "platform/graphics/ui/layout_group.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"
#include "supershots/received_supershot_vfx.h"
#include "supershots/supershot_buttons.h"
#include "supershots/supershot_icon_visual.h"
#include "ui/coins_earned_effect.h"
#include "ui/health_bar.h"
#include "ui/jumps_remaining_print.h"
#include "ui/player_info.h"
#include "ui/value_prints.h"
#include "ui/world_label.h"

namespace cd::content {

namespace {

// --- the HUD's pictures
const eng::Sprite* HeartFull() {
    return Art::Sprite("hud_heart");
}
const eng::Sprite* HeartHalf() {
    return Art::Sprite("hud_heart_half");
}
const eng::Sprite* JumpIcon() {
    return Art::Sprite("hud_jump");
}
const eng::Sprite* CrateIcon() {
    return Art::Sprite("hud_crate");
}
const eng::Sprite* CoinIcon() {
    return Art::Sprite("icon_coin");
}
const eng::Sprite* SwitchIcon() {
    return Art::Sprite("hud_switch");
}
const eng::Sprite* OffViewIcon() {
    return Art::Sprite("hud_off_view");
}
// Round button faces: dim while the slot is empty, gold-rimmed while it holds a supershot.
const eng::Sprite* ButtonFace(bool occupied) {
    return Art::Sprite(occupied ? "hud_button_full" : "hud_button_empty");
}

// A short squash of the widget: the "use" of the jumps read-out, the "show" of a new supershot.
std::shared_ptr<const eng::AnimatorController> PunchController(const std::string& trigger,
                                                               float peak, float length) {
    auto clip = std::make_shared<eng::AnimationClip>("Punch");
    clip->Add<eng::Vec2>("", eng::anim::Scale(),
                         {{0, {1, 1}, eng::Ease::OutQuad},
                          {length * 0.3f, {peak, peak}, eng::Ease::InOutQuad},
                          {length, {1, 1}}});
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->Layer()
        .State("Idle", nullptr)
        .State("Punch", clip)
        .OnTrigger("", trigger, "Punch")
        .AtEnd("Punch", "Idle");
    // A trigger during the punch restarts it.
    controller->layers[0].transitions.insert(
        controller->layers[0].transitions.begin(),
        {"Punch", "Punch", {{eng::Condition::Kind::Trigger, trigger, 0}}, false, 1});
    return controller;
}

const eng::Template& HeartIcon() {
    static eng::Template t{"HudHeart", [](eng::Entity& e) {
                               e.AddComponent<eng::UIRect>().sizeDelta = {34, 34};
                               Kit::Image(e, HeartFull());
                           }};
    return t;
}

// The line under the scoreboard, in the player's language: "First to 5" in a vs match; in a
// story match, where no score is kept, the level's number and the boss's name.
class ScoreboardLinePrint : public eng::Component {
  public:
    eng::UILabel* text = nullptr;

  protected:
    void OnFrame() override {
        const MatchSetup& setup = TheMatchSetup();
        const bool story = setup.mode == GameMode::story;
        std::string line = LocalisedLabelText(story ? "hud_story_level" : "hud_first_to")
                               .value_or(story ? "Level {0}: {1}" : "First to {0}");
        Fill(line, "{0}", std::to_string(story ? LevelNumber(setup) : setup.killsToWin));
        Fill(line, "{1}", story && setup.levelData ? setup.levelData->bossName : "");
        text->text = std::move(line);
        // Japanese and Korean need their own glyph forms, as every localised label has.
        text->style.script = CurrentScript();
    }

  private:
    static void Fill(std::string& line, std::string_view slot, const std::string& value) {
        if (auto at = line.find(slot); at != std::string::npos)
            line.replace(at, slot.size(), value);
    }
    // From 1 along the story; 0 for a level off the chain (a test's own).
    static int LevelNumber(const MatchSetup& setup) {
        const auto& levels = Story().Levels();
        const auto at = std::find(levels.begin(), levels.end(), setup.levelData);
        return at == levels.end() ? 0 : static_cast<int>(at - levels.begin()) + 1;
    }
};

// Opaque: the HUD is always on top, so nothing of the arena shows through its panels.
constexpr eng::Color kBacking = Palette::kOutline;
// The empty part of a bar on the panels.
constexpr eng::Color kTrack = Palette::kDarkBlue;
// White numbers on the navy outline: readable on the sky and on the panels alike.
constexpr Kit::TextLook kNumber{.size = 30, .outline = Palette::kOutline};

// One side's status block: hearts, jumps and the crate pack bar, shown while its fighter lives.
void BuildInfo(eng::Entity& info, Side side, SideValues& values) {
    const bool left = side == Side::left;
    const float dir = left ? 1.0f : -1.0f;
    const eng::Vec2 corner{left ? 0.0f : 1.0f, 1};

    eng::Entity& hearts =
        Kit::Rect(info, "Hearts",
                  {.anchor = corner, .pivot = corner, .at = {dir * 12, -10}, .size = {300, 34}});
    auto& row = hearts.AddComponent<eng::HorizontalLayoutGroup>();
    row.spacing = 4;
    row.childAlignment = {left ? 0.0f : 1.0f, 0.5f};
    auto& bar = info.AddComponent<HealthBar>();
    bar.healthTotal = &values.healthAmount;
    bar.iconInst = &HeartIcon();
    bar.fullIcon = HeartFull();
    bar.halfIcon = HeartHalf();
    bar.amountHolderTr = &hearts;

    Kit::Image(
        Kit::Rect(info, "JumpIcon",
                  {.anchor = corner, .pivot = corner, .at = {dir * 12, -52}, .size = {28, 28}}),
        JumpIcon());
    eng::Entity& jumps =
        Kit::Rect(info, "Jumps", {.anchor = corner, .at = {dir * 64, -66}, .size = {40, 34}});
    auto& jumpsText = Kit::Label(jumps, kNumber);
    jumps.AddComponent<eng::Animator>(PunchController("use", 1.45f, 0.25f));
    auto& print = jumps.AddComponent<JumpsRemainingPrint>();
    print.side = side;
    print.jumpsRemainingRef = &values.jumpsRemaining;
    print.jumpRemainingText = &jumpsText;
    print.anim = jumps.GetComponent<eng::Animator>();

    Kit::Image(
        Kit::Rect(info, "CrateIcon",
                  {.anchor = corner, .pivot = corner, .at = {dir * 96, -52}, .size = {28, 28}}),
        CrateIcon());
    eng::Entity& track =
        Kit::Rect(info, "CrateBar",
                  {.anchor = corner, .pivot = corner, .at = {dir * 130, -58}, .size = {150, 16}});
    Kit::Image(track, nullptr, kTrack);
    auto& fillImg = Kit::Image(Kit::Fill(track, "Fill", {3, 3}, {3, 3}), nullptr, Palette::kGold);
    fillImg.type = eng::UIImage::Type::Filled;
    fillImg.fillMethod = eng::DrawCommand::FillMethod::Horizontal;
    auto& pack = info.AddComponent<CratesDestroyedPackPrint>();
    pack.barImg = &fillImg;
    pack.cratesPackProgressRef = &values.cratesDestroyedAmount;
}

// The side's spawn key on a key cap, then "tap to join" in the player's language.
void BuildRespawnPrompt(eng::Entity& prompt, Side side, std::string_view spawnKey) {
    const bool left = side == Side::left;
    const float sx = left ? 1.0f : -1.0f;
    const eng::Vec2 edge{left ? 0.0f : 1.0f, 0.5f};
    eng::Entity& cap = Kit::Rect(
        prompt, "KeyCap", {.anchor = edge, .pivot = edge, .at = {sx * 20, 0}, .size = {52, 52}});
    Kit::Image(cap, nullptr, Palette::kGold);
    Kit::Label(Kit::Rect(cap, "Key", {.size = {52, 52}}), {.size = 32, .color = Palette::kOutline},
               std::string(spawnKey));
    eng::Entity& text = Kit::Rect(
        prompt, "Prompt", {.anchor = edge, .pivot = edge, .at = {sx * 86, 0}, .size = {240, 80}});
    Kit::LocalisedLabel(text,
                        {.size = 24,
                         .color = Palette::kGold,
                         .align = left ? eng::TextStyle::Align::Left : eng::TextStyle::Align::Right,
                         .outline = Palette::kOutline,
                         .wrap = true},
                        "hud_tap_to_spawn", "Tap to join the fight");
}

void BuildSidePanel(eng::Entity& hud, Side side, const SideKeyCaps& keys, bool scored) {
    const bool left = side == Side::left;
    SideValues& values = Values(side);
    const eng::Vec2 corner{left ? 0.0f : 1.0f, 1};
    eng::Entity& panel = Kit::Rect(
        hud, left ? "LeftPanel" : "RightPanel",
        {.anchor = corner, .pivot = corner, .at = {left ? 12.0f : -12.0f, -10}, .size = {340, 92}});
    Kit::Image(panel, nullptr, kBacking);
    const eng::Vec2 edge{left ? 0.0f : 1.0f, 0.5f};
    Kit::Image(Kit::Rect(panel, "SideStripe", {.anchor = edge, .pivot = edge, .size = {6, 92}}),
               nullptr, Kit::SideColour(side));

    eng::Entity& info = Kit::Fill(panel, "Info");
    BuildInfo(info, side, values);
    eng::Entity& respawn = Kit::Fill(panel, "Respawn");
    BuildRespawnPrompt(respawn, side, keys.spawn);
    auto& pi = panel.AddComponent<PlayerInfo>();
    pi.side = side;
    pi.infoTr = &info;
    pi.respawnTr = &respawn;
    pi.matchSetup = &TheMatchSetup();

    // The score sits beside the coins at the top centre, in the side's colour; a story match
    // keeps none.
    if (!scored) return;
    eng::Entity& score = Kit::Rect(hud, left ? "LeftScore" : "RightScore",
                                   {.anchor = {0.5f, 1},
                                    .pivot = {0.5f, 1},
                                    .at = {left ? -110.0f : 110.0f, -8},
                                    .size = {80, 56}});
    auto& sp = score.AddComponent<ScorePrinter>();
    sp.text = &Kit::Label(score, {.size = 50, .outline = Kit::SideColour(side), .outlinePx = 4});
    sp.scoreRef = &values.score;
    // The side's marker on the score's outer side, so the two scores differ by more than
    // their colour.
    const eng::Vec2 outer{left ? 0.0f : 1.0f, 0.5f};
    Kit::SideMarkerImage(
        score, side,
        {.anchor = outer, .pivot = outer, .at = {left ? -8.0f : 8.0f, -2}, .size = {28, 28}});
}

// Inside an empty slot's button: a crate over "×N", what the next supershot costs.
eng::Entity& FillHint(eng::Entity& button, float iconSize, float textSize, eng::UILabel*& text) {
    eng::Entity& hint = Kit::Fill(button, "FillHint");
    Kit::Image(Kit::Rect(hint, "Crate",
                         {.anchor = {0.5f, 0.5f},
                          .pivot = {0.5f, 0},
                          .at = {0, -2},
                          .size = {iconSize, iconSize}}),
               CrateIcon());
    text = &Kit::Label(Kit::Rect(hint, "Count",
                                 {.anchor = {0.5f, 0.5f},
                                  .pivot = {0.5f, 1},
                                  .at = {0, -2},
                                  .size = {iconSize * 2.5f, textSize * 1.3f}}),
                       {.size = textSize, .color = Palette::kGold, .outline = Palette::kOutline});
    return hint;
}

// A supershot button where the player arranged it.
eng::Entity& ArrangedButton(eng::Entity& hud, Side side, TouchButton button) {
    eng::Entity& e = Kit::Rect(hud, ButtonName(side, button), AuthoredPlace(side, button));
    e.AddComponent<InputButtonCustomizablePos>().dataRef = &LayoutData(side, button);
    return e;
}

// The side's supershot buttons at the bottom, inward of the corner where jump and shoot sit:
// use (large, the icon of what fires next) and switch (small, the icon of the reserve).
void BuildSupershotButtons(eng::Entity& hud, Side side, const SideKeyCaps& keys) {
    SupershotSlots& slots = Slots(side);

    eng::Entity& use = ArrangedButton(hud, side, TouchButton::supershotUse);
    auto& bkg = Kit::Face(use, ButtonFace(false));
    auto& iconImg = Kit::Image(Kit::Fill(use, "Icon", {22, 18}, {22, 18}), EmptySupershotIcon());
    auto& button = use.AddComponent<SupershotUseButton>();
    button.side = side;
    button.bkgImg = &bkg;
    button.bkgEmpty = ButtonFace(false);
    button.bkgOccupied = ButtonFace(true);
    button.iconImg = &iconImg;
    button.current = &slots.current;
    button.iconEmpty = EmptySupershotIcon();
    button.command = &SupershotCommands::useEvent();
    use.AddComponent<eng::Animator>(PunchController("show", 1.3f, 0.35f));
    use.AddComponent<ReceivedSupershotVfx>().side = side;
    Kit::KeyHint(use, keys.useSupershot, {104, 26}, 20);

    eng::Entity& swap = ArrangedButton(hud, side, TouchButton::supershotSwitch);
    Kit::Face(swap, ButtonFace(false));
    auto& visual = swap.AddComponent<SupershotIconVisual>();
    visual.iconImg = &Kit::Image(Kit::Fill(swap, "Stashed", {15, 12}, {15, 12}), nullptr);
    visual.supershot = &slots.stashed;
    visual.emptyIcon = EmptySupershotIcon();
    Kit::Image(Kit::Rect(swap, "Arrows", {.anchor = {1, 0}, .at = {-6, 8}, .size = {26, 26}}),
               SwitchIcon());
    auto& switchButton = swap.AddComponent<SupershotSwitchButton>();
    switchButton.side = side;
    switchButton.command = &SupershotCommands::switchEvent();
    Kit::KeyHint(swap, keys.switchSupershot, {90, 24}, 18);

    auto& hint = hud.AddComponent<SlotFillHint>();
    hint.side = side;
    hint.current = &slots.current;
    hint.stashed = &slots.stashed;
    hint.packProgressRef = &Values(side).cratesDestroyedAmount;
    hint.useHintTr = &FillHint(use, 30, 26, hint.useHintText);
    hint.switchHintTr = &FillHint(swap, 22, 18, hint.switchHintText);
}

// The top centre: one plate under both scores and the coin balance, so crates and clouds
// passing behind never cut into the numbers.
void BuildScoreboard(eng::Entity& hud) {
    eng::Entity& plate =
        Kit::Rect(hud, "Scoreboard",
                  {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .at = {0, -8}, .size = {330, 86}});
    Kit::Image(plate, nullptr, kBacking);
    eng::Entity& target =
        Kit::Rect(plate, "Target",
                  {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .at = {0, 4}, .size = {320, 26}});
    plate.AddComponent<ScoreboardLinePrint>().text =
        &Kit::Label(target, {.size = 19, .color = Palette::kGold, .wrap = false});
    eng::Entity& coins = Kit::Rect(
        hud, "Coins", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .at = {0, -18}, .size = {130, 40}});
    Kit::Image(coins, nullptr, kTrack);
    const eng::Vec2 edge{0, 0.5f};
    Kit::Image(
        Kit::Rect(coins, "Icon", {.anchor = edge, .pivot = edge, .at = {8, 0}, .size = {28, 28}}),
        CoinIcon());
    eng::Entity& amount = Kit::Rect(
        coins, "Amount", {.anchor = edge, .pivot = edge, .at = {42, 0}, .size = {84, 36}});
    auto& coinsPrint = coins.AddComponent<CoinsAmountPrint>();
    coinsPrint.amountText = &Kit::Label(amount, {.size = 28,
                                                 .color = Palette::kGold,
                                                 .align = eng::TextStyle::Align::Left,
                                                 .outline = Palette::kOutline});
    coinsPrint.amountRef = &CoinsAmount();
}

// An arrow under the side's panel that points at its fighter while it is out of sight above.
void BuildOffViewMarker(eng::Entity& hud, Side side) {
    eng::Entity& arrow = Kit::Rect(hud, side == Side::left ? "LeftOffView" : "RightOffView",
                                   {.anchor = {0, 0}, .pivot = {0.5f, 1}, .size = {40, 32}});
    Kit::Image(arrow, OffViewIcon(), Kit::SideColour(side));
    auto& marker = hud.AddComponent<OffViewMarker>();
    marker.side = side;
    marker.arrowTr = &arrow;
}

std::shared_ptr<const eng::AnimatorController> CoinsShowController() {
    static auto controller = [] {
        auto clip = std::make_shared<eng::AnimationClip>("Show");
        clip->Add<float>("text", eng::anim::PositionY(),
                         {{0, 0, eng::Ease::OutQuad}, {0.9f, 1.4f}});
        clip->Add<float>("text", eng::anim::Field(&WorldLabel::alpha),
                         {{0, 1}, {0.55f, 1}, {0.9f, 0}});
        clip->Add<eng::Vec2>(
            "text", eng::anim::Scale(),
            {{0, {0.6f, 0.6f}, eng::Ease::OutQuad}, {0.15f, {1.15f, 1.15f}}, {0.3f, {1, 1}}});
        clip->Event(0.9f, "ON_DONE_SHOWING");
        auto c = std::make_shared<eng::AnimatorController>();
        c->Layer().State("Hidden", nullptr).State("Show", clip);
        return c;
    }();
    return controller;
}

// No key nor finger drives a story boss, so its side shows no key caps and no buttons. Online,
// this machine's person plays its own side with player 1's keys; the other machine's side
// keeps its supershot slots to watch, with no key caps.
void BuildHud(eng::Entity& root, bool versus) {
    Kit::ScreenCanvas(root, Kit::CanvasOrder::kHud);
    BuildScoreboard(root);
    const OnlineLink& link = TheOnlineLink();
    const bool online = versus && link.phase() == OnlineLink::Phase::playing;
    for (Side side : {Side::left, Side::right}) {
        const bool person = side == Side::left || versus;
        SideKeyCaps keys;
        if (online && side == link.LocalSide())
            keys = KeyCapsOf(Side::left);
        else if (!online && person)
            keys = KeyCapsOf(side);
        BuildSidePanel(root, side, keys, versus);
        if (person) BuildSupershotButtons(root, side, keys);
    }
    for (Side side : {Side::left, Side::right}) BuildOffViewMarker(root, side);
}

}  // namespace

const eng::Template& HudTemplate(GameMode mode) {
    static eng::Template vs{"Hud", [](eng::Entity& root) { BuildHud(root, true); }};
    static eng::Template story{"Hud", [](eng::Entity& root) { BuildHud(root, false); }};
    return mode == GameMode::story ? story : vs;
}

const eng::Template& CoinsEarnedEffectTemplate() {
    static eng::Template t{"CoinsEarnedEffect", [](eng::Entity& root) {
                               eng::Entity& text = root.AddChild("text");
                               auto& label = text.AddComponent<WorldLabel>();
                               label.style.sizePx = 0.6f;
                               label.style.bold = true;
                               label.style.color = Palette::kGold;
                               label.style.outline = Palette::kOutline;
                               label.style.outlinePx = 0.08f;
                               label.size = {3, 0.9f};
                               root.AddComponent<eng::Animator>(CoinsShowController());
                               root.AddComponent<CoinsEarnedEffect>().amountText = &label;
                           }};
    return t;
}

}  // namespace cd::content
