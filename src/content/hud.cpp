/*
 * Builds the match HUD and the floating coins text. For each side the HUD has a status panel, a
 * score and two supershot buttons, mirrored about the screen's middle, with one shared coins
 * counter at the top. The builders create the widgets, then attach components holding pointers to
 * those widgets and to the side's match values or supershot slots; updating is left to those
 * components. The values and slots must therefore outlive the HUD. Punch animations are driven by
 * named triggers, and the coins text runs its own clip.
 */
#include "content/hud.h"

#include <memory>
#include <string>

#include "content/art/art.h"
#include "content/match_assets.h"
#include "content/supershots.h"
#include "localisation/text_localiser_ui.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/animation/ui_bindings.h"
#include "platform/graphics/ui/canvas.h"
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

// --- colours of the game's palette
constexpr eng::Color kNavy = eng::Color::Hex(0x1a1c2c);
constexpr eng::Color kWhite = eng::Color::Hex(0xf4f4f4);
constexpr eng::Color kGold = eng::Color::Hex(0xffcd75);
constexpr eng::Color kSlate = eng::Color::Hex(0x566c86);
// Used for the panel's stripe and the outline of the score, so a side is recognised by the same
// colour in both places.
eng::Color SideColor(Side s) { return s == Side::left ? eng::Color::Hex(0xe43b44) : eng::Color::Hex(0x3b5dc9); }

// --- the HUD's pictures
const eng::Sprite* HeartFull() {
    // Built on the first call and kept; later calls return the same pointer.
    static auto* s = PixelSprite("hud_heart", {
                                                  ".kk...kk.",
                                                  "krrk.krrk",
                                                  "krwrkrrrk",
                                                  "krrrrrrRk",
                                                  "krrrrrrRk",
                                                  ".krrrrRk.",
                                                  "..krrRk..",
                                                  "...kRk...",
                                                  "....k....",
                                              });
    return s;
}
const eng::Sprite* HeartHalf() {
    // Drawn on the same 9 by 9 grid as the full heart, so swapping one for the other does not
    // change the size or shift the row.
    static auto* s = PixelSprite("hud_heart_half", {
                                                       ".kk...kk.",
                                                       "krrk.kddk",
                                                       "krwrkdddk",
                                                       "krrrkdddk",
                                                       "krrrkdddk",
                                                       ".krrkddk.",
                                                       "..krkdk..",
                                                       "...kkk...",
                                                       "....k....",
                                                   });
    return s;
}
const eng::Sprite* JumpIcon() {
    static auto* s = PixelSprite("hud_jump", {
                                                 "...kk...",
                                                 "..kwwk..",
                                                 ".kwwwwk.",
                                                 "kwwwwwwk",
                                                 "kkkwwkkk",
                                                 "..kwwk..",
                                                 "..kwwk..",
                                                 "..kkkk..",
                                             });
    return s;
}
const eng::Sprite* CrateIcon() {
    static auto* s = PixelSprite("hud_crate", {
                                                  "kkkkkkkkk",
                                                  "knnnnnnNk",
                                                  "kNknnnkNk",
                                                  "knNknkNnk",
                                                  "knnNkNnnk",
                                                  "knNknkNnk",
                                                  "kNknnnkNk",
                                                  "knNNNNNNk",
                                                  "kkkkkkkkk",
                                              });
    return s;
}
const eng::Sprite* CoinIcon() { return Art::Sprite("icon_coin"); }
const eng::Sprite* SwitchIcon() {
    static auto* s = PixelSprite("hud_switch", {
                                                   "....k.....",
                                                   "....wk....",
                                                   "wwwwwwk...",
                                                   "....wk....",
                                                   "....k.....",
                                                   ".....k....",
                                                   "....kw....",
                                                   "...kwwwwww",
                                                   "....kw....",
                                                   ".....k....",
                                               });
    return s;
}
// Round button faces: dim while the slot is empty, gold-rimmed while it holds a supershot.
const eng::Sprite* ButtonFace(bool occupied) {
    // Both faces are built on the first call, whichever one is asked for. They share a 14 by 14
    // grid, so the button keeps its outline when its slot fills or empties.
    static auto* empty = PixelSprite("hud_button_empty", {
                                                             "....kkkkkk....",
                                                             "..kkddddddkk..",
                                                             ".kddddddddddk.",
                                                             ".kddddddddddk.",
                                                             "kddddddddddddk",
                                                             "kddddddddddddk",
                                                             "kddddddddddddk",
                                                             "kddddddddddddk",
                                                             "kddddddddddddk",
                                                             "kddddddddddddk",
                                                             ".kddddddddddk.",
                                                             ".kddddddddddk.",
                                                             "..kkddddddkk..",
                                                             "....kkkkkk....",
                                                         });
    static auto* full = PixelSprite("hud_button_full", {
                                                           "....kkkkkk....",
                                                           "..kkyyyyyykk..",
                                                           ".kyyccccccyyk.",
                                                           ".kyccccccccyk.",
                                                           "kyccccccccwcyk",
                                                           "kyccccccccccyk",
                                                           "kyccccccccccyk",
                                                           "kyccccccccccyk",
                                                           "kyccccccccccyk",
                                                           "kyccccccccccyk",
                                                           ".kyccccccccyk.",
                                                           ".kyyccccccyyk.",
                                                           "..kkyyyyyykk..",
                                                           "....kkkkkk....",
                                                       });
    return occupied ? full : empty;
}

// --- widget helpers
eng::Entity& Rect(eng::Entity& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 pivot,
                  eng::Vec2 pos, eng::Vec2 size) {
    // Both anchors are set to the same point, so the widget does not stretch with its parent and
    // its size is exactly the one passed in. The position runs from that anchor to the widget's
    // pivot; with a top anchor, a negative y moves it down.
    eng::Entity& e = parent.AddChild(name);
    auto& r = e.AddComponent<eng::UIRect>();
    r.SetAnchors(anchor, anchor);
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return e;
}
// For pictures that must not take touches. Callers pass a null sprite where they want a flat
// coloured rectangle, such as the panel or the bar's track. The buttons' own faces do not go
// through here, because they need to be touchable.
eng::UIImage& Image(eng::Entity& e, const eng::Sprite* sprite, eng::Color color = eng::Color::White()) {
    auto& img = e.AddComponent<eng::UIImage>();
    img.sprite = sprite;
    img.color = color;
    img.raycastTarget = false;
    return img;
}
// Sets the style shared by the HUD's text: bold, on one line, with an outline 3 thick. It returns
// the label so that callers can change a part afterwards, as the score does with its outline and
// the join prompt with its wrapping.
eng::UILabel& Label(eng::Entity& e, float size, eng::Color color, eng::TextStyle::Align align,
                    eng::Color outline = kNavy) {
    auto& l = e.AddComponent<eng::UILabel>();
    l.style.sizePx = size;
    l.style.bold = true;
    l.style.color = color;
    l.style.align = align;
    l.style.wrap = false;
    l.style.outline = outline;
    l.style.outlinePx = 3;
    return l;
}

// A short squash of the widget: the "use" of the jumps read-out, the "show" of a new supershot.
std::shared_ptr<const eng::AnimatorController> PunchController(const std::string& trigger, float peak, float length) {
    auto clip = std::make_shared<eng::AnimationClip>("Punch");
    // The empty path animates the entity that holds the animator. The peak comes at 30% of the
    // length: for the jumps read-out, with 0.25 seconds and a peak of 1.45, that is at 0.075
    // seconds, and the rest is spent returning to normal size.
    clip->Add<eng::Vec2>("", eng::anim::Scale(),
                         {{0, {1, 1}, eng::Ease::OutQuad}, {length * 0.3f, {peak, peak}, eng::Ease::InOutQuad}, {length, {1, 1}}});
    // A new controller for each call, since the trigger name, peak and length differ between
    // users.
    auto controller = std::make_shared<eng::AnimatorController>();
    // Idle has no clip, so the widget rests at its own scale. The trigger can start the punch from
    // any state, and its end leads back to Idle.
    controller->Layer().State("Idle", nullptr).State("Punch", clip).OnTrigger("", trigger, "Punch").AtEnd("Punch", "Idle");
    // A trigger during the punch restarts it.
    controller->layers[0].transitions.insert(controller->layers[0].transitions.begin(),
                                             {"Punch", "Punch", {{eng::Condition::Kind::Trigger, trigger, 0}}, false, 1});
    return controller;
}

const eng::Template& HeartIcon() {
    // One heart of the row, as tall as the row itself. The health bar receives this template and
    // does the repeating, so no hearts are created here.
    static eng::Template t{"HudHeart", [](eng::Entity& e) {
                               e.AddComponent<eng::UIRect>().sizeDelta = {34, 34};
                               Image(e, HeartFull());
                           }};
    return t;
}

// One side's status block: hearts, jumps and the crate pack bar, shown while its fighter lives.
void BuildInfo(eng::Entity& info, Side side, SideValues& values) {
    const bool left = side == Side::left;
    // Multiplies the x offsets below: 12 stays 12 on the left and becomes -12 on the right,
    // measured from that side's own top corner. With the pivot in the same corner, the widgets
    // grow inward on both sides.
    const float dir = left ? 1.0f : -1.0f;
    const eng::Vec2 corner{left ? 0.0f : 1.0f, 1};
    const eng::Vec2 pivot{left ? 0.0f : 1.0f, 1};
    const auto align = left ? eng::TextStyle::Align::Left : eng::TextStyle::Align::Right;

    // The width of 300 holds eight hearts exactly: 8 x 34 plus 7 gaps of 4. More hearts than that
    // need a smaller icon or a wider row.
    eng::Entity& hearts = Rect(info, "Hearts", corner, pivot, {dir * 12, -10}, {300, 34});
    auto& row = hearts.AddComponent<eng::HorizontalLayoutGroup>();
    row.spacing = 4;
    // Packs the hearts against the panel's outer edge, so the row grows and shrinks at its inner
    // end.
    row.childAlignment = {left ? 0.0f : 1.0f, 0.5f};
    auto& bar = info.AddComponent<HealthBar>();
    // The address of the side's live value, so the bar can follow changes without being rebuilt.
    bar.healthTotal = &values.healthAmount;
    bar.iconInst = &HeartIcon();
    bar.fullIcon = HeartFull();
    bar.halfIcon = HeartHalf();
    // The layout group sits on this entity, so icons put under it are spaced without any positions
    // of their own.
    bar.amountHolderTr = &hearts;

    eng::Entity& jumpIcon = Rect(info, "JumpIcon", corner, pivot, {dir * 12, -52}, {28, 28});
    Image(jumpIcon, JumpIcon());
    // Its pivot is its middle, unlike its neighbours', so the number grows evenly when it is
    // punched. The y of -66 is the middle of the icon beside it: -52 less half of 28.
    eng::Entity& jumps = Rect(info, "Jumps", corner, {0.5f, 0.5f}, {dir * 64, -66}, {40, 34});
    auto& jumpsText = Label(jumps, 30, kWhite, eng::TextStyle::Align::Center);
    // Whatever plays the punch has to set a trigger with this exact name, "use".
    jumps.AddComponent<eng::Animator>(PunchController("use", 1.45f, 0.25f));
    auto& print = jumps.AddComponent<JumpsRemainingPrint>();
    print.side = side;
    print.jumpsRemainingRef = &values.jumpsRemaining;
    print.jumpRemainingText = &jumpsText;
    // Read back from the entity, so the animator must already have been added above.
    print.anim = jumps.GetComponent<eng::Animator>();

    eng::Entity& crateIcon = Rect(info, "CrateIcon", corner, pivot, {dir * 96, -52}, {28, 28});
    Image(crateIcon, CrateIcon());
    // Lines up with the icons: its top at -58 less half of 16 gives the same middle, -66. It runs
    // from 130 to 280 out from the panel's edge, inside the panel's 340.
    eng::Entity& track = Rect(info, "CrateBar", corner, pivot, {dir * 130, -58}, {150, 16});
    Image(track, nullptr, kNavy.WithAlpha(0.8f));
    eng::Entity& fill = track.AddChild("Fill");
    // Leaves 3 of the track showing on each edge as a frame, so the gold area is at most 144 by
    // 10.
    fill.AddComponent<eng::UIRect>().Stretch({3, 3}, {3, 3});
    auto& fillImg = Image(fill, nullptr, kGold);
    // A filled image shows a part of itself, so progress changes the fill and not the rectangle.
    // The direction is set the same for both sides: these bars are not mirrored, although their
    // places are.
    fillImg.type = eng::UIImage::Type::Filled;
    fillImg.fillMethod = eng::DrawCommand::FillMethod::Horizontal;
    // Given the image to fill and the side's crate count; turning the count into a share of a pack
    // is this component's work.
    auto& pack = info.AddComponent<CratesDestroyedPackPrint>();
    pack.barImg = &fillImg;
    pack.cratesPackProgressRef = &values.cratesDestroyedAmount;
    (void)align;
}

// The side's spawn key on a key cap, then "tap to join" in the player's language.
void BuildRespawnPrompt(eng::Entity& prompt, Side side) {
    const bool left = side == Side::left;
    const float sx = left ? 1.0f : -1.0f;
    const eng::Vec2 edge{left ? 0.0f : 1.0f, 0.5f};
    // Anchored halfway up the outer edge. The cap covers 20 to 72 and the text starts at 86, which
    // leaves a gap of 14 and ends at 326, inside the panel's 340.
    eng::Entity& cap = Rect(prompt, "KeyCap", edge, edge, {sx * 20, 0}, {52, 52});
    Image(cap, nullptr, kGold);
    eng::Entity& key = Rect(cap, "Key", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {52, 52});
    // The outline is made clear because the letter is already dark on gold, and the default navy
    // outline would only thicken it.
    Label(key, 32, kNavy, eng::TextStyle::Align::Center, eng::Color::Clear()).text = left ? "X" : "N";
    eng::Entity& text = Rect(prompt, "Prompt", edge, edge, {sx * 86, 0}, {240, 80});
    auto& label = Label(text, 24, kGold, left ? eng::TextStyle::Align::Left : eng::TextStyle::Align::Right);
    // Turned back on after Label switched it off: the translated sentence may need more than one
    // line in its 240 by 80 box.
    label.style.wrap = true;
    label.text = "Tap to join the fight";
    text.AddComponent<TextLocaliserUI>().key = "hud_tap_to_spawn";
}

void BuildSidePanel(eng::Entity& hud, Side side) {
    const bool left = side == Side::left;
    SideValues& values = Values(side);
    const eng::Vec2 corner{left ? 0.0f : 1.0f, 1};
    // Anchor and pivot are the same top corner, so the panel keeps its distance from that corner
    // whatever the canvas width is.
    eng::Entity& panel = Rect(hud, left ? "LeftPanel" : "RightPanel", corner, corner, {left ? 12.0f : -12.0f, -10},
                              {340, 92});
    // Opaque enough that clouds and crates behind never muddy the numbers.
    Image(panel, nullptr, kNavy.WithAlpha(0.8f));
    // As tall as the panel and flush with its outer edge; a change to the panel's height of 92 has
    // to be made here too.
    eng::Entity& stripe = Rect(panel, "SideStripe", {left ? 0.0f : 1.0f, 0.5f}, {left ? 0.0f : 1.0f, 0.5f}, {}, {6, 92});
    Image(stripe, nullptr, SideColor(side));

    // Info and Respawn both cover the whole panel, so they would overlap if shown together.
    // PlayerInfo gets both of them and the side in order to choose between them.
    eng::Entity& info = panel.AddChild("Info");
    info.AddComponent<eng::UIRect>().Stretch();
    BuildInfo(info, side, values);
    eng::Entity& respawn = panel.AddChild("Respawn");
    respawn.AddComponent<eng::UIRect>().Stretch();
    BuildRespawnPrompt(respawn, side);
    auto& pi = panel.AddComponent<PlayerInfo>();
    pi.side = side;
    pi.infoTr = &info;
    pi.respawnTr = &respawn;

    // The score sits beside the coins at the top centre, in the side's colour.
    eng::Entity& score = Rect(hud, left ? "LeftScore" : "RightScore", {0.5f, 1}, {0.5f, 1},
                              {left ? -110.0f : 110.0f, -8}, {80, 56});
    // White digits with the side's colour as the outline, made one unit thicker than the label
    // default below so that the colour reads. At 110 out and 80 wide the score starts 70 from the
    // middle, just clear of the coins box, which ends at 65.
    auto& scoreText = Label(score, 50, kWhite, eng::TextStyle::Align::Center, SideColor(side));
    scoreText.style.outlinePx = 4;
    auto& sp = score.AddComponent<ScorePrinter>();
    sp.text = &scoreText;
    sp.scoreRef = &values.score;
}

// The side's supershot buttons at the bottom, inward of the corner where jump and shoot sit:
// use (large, the icon of what fires next) and switch (small, the icon of the reserve).
void BuildSupershotButtons(eng::Entity& hud, Side side) {
    const bool left = side == Side::left;
    const float dir = left ? 1.0f : -1.0f;
    const eng::Vec2 corner{left ? 0.0f : 1.0f, 0};
    // One pair of slots serves both buttons: the large one watches the current supershot and the
    // small one the stashed one. Both keep addresses, so a switch shows up in the two icons
    // without rewiring.
    SupershotSlots& slots = Slots(side);

    // Placed by its middle: with 104 across it covers 348 to 452 from the corner. The switch
    // button, 68 wide at 500, begins at 466, so there are 14 between the two.
    eng::Entity& use = Rect(hud, left ? "LeftSupershotUse" : "RightSupershotUse", corner, {0.5f, 0.5f},
                            {dir * 400, 78}, {104, 104});
    // Added directly and not through Image, which would turn off touches on it.
    auto& bkg = use.AddComponent<eng::UIImage>();
    bkg.sprite = ButtonFace(false);
    eng::Entity& icon = use.AddChild("Icon");
    // Keeps the icon inside the round face: in a button of 104 it is left 60 by 68.
    icon.AddComponent<eng::UIRect>().Stretch({22, 18}, {22, 18});
    // Through Image, so the icon lets touches pass to the button's face beneath it.
    auto& iconImg = Image(icon, EmptySupershotIcon());
    auto& button = use.AddComponent<SupershotUseButton>();
    button.side = side;
    button.bkgImg = &bkg;
    button.bkgEmpty = ButtonFace(false);
    button.bkgOccupied = ButtonFace(true);
    button.iconImg = &iconImg;
    // The slot's address, not its content, so the button can tell an empty slot from a filled one
    // later and pick the matching face and icon.
    button.current = &slots.current;
    button.iconEmpty = EmptySupershotIcon();
    // On the button's own entity, so the face, icon and key hint are scaled together. The trigger
    // here is "show", and the peak comes at 0.105 seconds.
    use.AddComponent<eng::Animator>(PunchController("show", 1.3f, 0.35f));
    use.AddComponent<ReceivedSupershotVfx>().side = side;
    // Anchored to the button's top edge with its pivot at the bottom, so it stands 2 above the
    // button and follows it if it is resized.
    eng::Entity& keyHint = Rect(use, "Key", {0.5f, 1}, {0.5f, 0}, {0, 2}, {104, 26});
    Label(keyHint, 20, kWhite, eng::TextStyle::Align::Center).text = left ? "D" : "J";

    eng::Entity& swap = Rect(hud, left ? "LeftSupershotSwitch" : "RightSupershotSwitch", corner, {0.5f, 0.5f},
                             {dir * 500, 58}, {68, 68});
    // The face stays the empty one whatever the slot holds; it is the icon inside that shows the
    // reserve.
    swap.AddComponent<eng::UIImage>().sprite = ButtonFace(false);
    eng::Entity& stashedIcon = swap.AddChild("Stashed");
    stashedIcon.AddComponent<eng::UIRect>().Stretch({15, 12}, {15, 12});
    // Starts without a sprite; the visual below is given this image, the stashed slot and the icon
    // for an empty one.
    auto& stashedImg = Image(stashedIcon, nullptr);
    auto& visual = swap.AddComponent<SupershotIconVisual>();
    visual.iconImg = &stashedImg;
    visual.supershot = &slots.stashed;
    visual.emptyIcon = EmptySupershotIcon();
    // Centred near the button's bottom right corner, 6 in and 8 up. At 26 across it hangs over the
    // edge by 7 to the right and 5 below. It stays on the right for both sides.
    eng::Entity& arrows = Rect(swap, "Arrows", {1, 0}, {0.5f, 0.5f}, {-6, 8}, {26, 26});
    Image(arrows, SwitchIcon());
    swap.AddComponent<SupershotSwitchButton>().side = side;
    eng::Entity& swapHint = Rect(swap, "Key", {0.5f, 1}, {0.5f, 0}, {0, 2}, {90, 24});
    Label(swapHint, 18, kWhite, eng::TextStyle::Align::Center).text = left ? "Shift" : "/";
}

void BuildCoins(eng::Entity& hud) {
    // Hangs from the top middle and is 130 wide, so it ends 65 out on either side. Widening it by
    // more than 10 would run into the scores.
    eng::Entity& coins = Rect(hud, "Coins", {0.5f, 1}, {0.5f, 1}, {0, -12}, {130, 40});
    Image(coins, nullptr, kNavy.WithAlpha(0.8f));
    eng::Entity& icon = Rect(coins, "Icon", {0, 0.5f}, {0, 0.5f}, {8, 0}, {28, 28});
    Image(icon, CoinIcon());
    // Starts 6 after the icon, which ends at 36, and reaches 126 of the box's 130. The text is
    // left-aligned, so a growing number extends away from the icon.
    eng::Entity& amount = Rect(coins, "Amount", {0, 0.5f}, {0, 0.5f}, {42, 0}, {84, 36});
    auto& text = Label(amount, 28, kGold, eng::TextStyle::Align::Left);
    auto& print = coins.AddComponent<CoinsAmountPrint>();
    print.amountText = &text;
    // The same coins value whichever side earned them, which is why this is built once and not per
    // side.
    print.amountRef = &CoinsAmount();
}

std::shared_ptr<const eng::AnimatorController> CoinsShowController() {
    // Built once and shared by every coins effect, unlike the punch controllers, because nothing
    // in it varies.
    static auto controller = [] {
        auto clip = std::make_shared<eng::AnimationClip>("Show");
        // Over 0.9 seconds the text rises by 1.4, stays opaque until 0.55 and then fades, while
        // its scale jumps from 0.6 to 1.15 and settles at 1 by 0.3. The path "text" must match the
        // child's name in the effect's template.
        clip->Add<float>("text", eng::anim::PositionY(), {{0, 0, eng::Ease::OutQuad}, {0.9f, 1.4f}});
        clip->Add<float>("text", eng::anim::Field(&WorldLabel::alpha), {{0, 1}, {0.55f, 1}, {0.9f, 0}});
        clip->Add<eng::Vec2>("text", eng::anim::Scale(), {{0, {0.6f, 0.6f}, eng::Ease::OutQuad}, {0.15f, {1.15f, 1.15f}}, {0.3f, {1, 1}}});
        // Raised at the same moment as the last rise and fade keys, when the text is invisible; if
        // the clip's length changes, this has to move with it.
        clip->Event(0.9f, "ON_DONE_SHOWING");
        auto c = std::make_shared<eng::AnimatorController>();
        // No transition joins the two states, so Show has to be started by name.
        c->Layer().State("Hidden", nullptr).State("Show", clip);
        return c;
    }();
    return controller;
}

}  // namespace

const eng::Template& HudTemplate() {
    // The template is made once, but this function runs for each HUD built from it, so the widgets
    // are new while the values they point to are shared.
    static eng::Template t{"Hud", [](eng::Entity& root) {
                               auto& canvas = root.AddComponent<eng::Canvas>();
                               canvas.referenceResolution = {1280, 720};
                               canvas.scaleMode = eng::Canvas::ScaleMode::Expand;
                               // Below the game over screen's 20, so that screen covers the HUD.
                               canvas.sortOrder = 10;
                               for (Side side : {Side::left, Side::right}) {
                                   BuildSidePanel(root, side);
                                   BuildSupershotButtons(root, side);
                               }
                               BuildCoins(root);
                           }};
    return t;
}

const eng::Template& CoinsEarnedEffectTemplate() {
    static eng::Template t{"CoinsEarnedEffect", [](eng::Entity& root) {
                               eng::Entity& text = root.AddChild("text");
                               // No canvas is added here: the label lives in the arena, so its
                               // text size, outline and box are in world units and far smaller
                               // than the HUD's numbers.
                               auto& label = text.AddComponent<WorldLabel>();
                               label.style.sizePx = 0.6f;
                               label.style.bold = true;
                               label.style.color = kGold;
                               label.style.outline = kNavy;
                               label.style.outlinePx = 0.08f;
                               label.size = {3, 0.9f};
                               // Added after the "text" child that its clip moves, scales and
                               // fades.
                               root.AddComponent<eng::Animator>(CoinsShowController());
                               // Gets the label's address so it can write the amount; the two
                               // belong to the same entity tree and go away together.
                               root.AddComponent<CoinsEarnedEffect>().amountText = &label;
                           }};
    return t;
}

}  // namespace cd::content
