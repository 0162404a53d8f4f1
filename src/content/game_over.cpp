/*
 * Builds the end-of-match screen for two players: a dimmed full-screen backdrop, a panel with both
 * portraits, the scores and the coins, and a replay button below it. The build function lays out
 * the widgets first and then hands the screen component pointers to them and to the match's shared
 * values. It fills in no result itself, so those values must outlive the screen.
 */
#include "content/game_over.h"

#include <string>

#include "content/art/art.h"
#include "content/match_assets.h"
#include "content/match_templates.h"
#include "localisation/text_localiser_ui.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"
#include "ui/game_over_screen.h"
#include "ui/replay_button.h"

namespace cd::content {
namespace {

const eng::Color kNavy = eng::Color::Hex(0x1a1c2c);
const eng::Color kGold = eng::Color::Hex(0xffcd75);
constexpr int kCanvasOrder = 20;  // over the HUD and the touch controls

// Adds a child with a fixed size and leaves anchors and pivot at their defaults; the callers give
// positions as offsets from the parent's middle.
eng::Entity& Box(eng::Entity& parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
    eng::Entity& e = parent.AddChild(name);
    auto& r = e.AddComponent<eng::UIRect>();
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return e;
}

eng::UILabel& Text(eng::Entity& e, float size, eng::Color color) {
    auto& label = e.AddComponent<eng::UILabel>();
    label.style.sizePx = size;
    label.style.bold = true;
    label.style.color = color;
    label.style.wrap = false;
    return label;
}

// Compares addresses, so it must be given the template itself and not a copy. Whatever is not the
// brick fighter, null included, gets the red picture.
const eng::Sprite* PortraitOf(const eng::Template* fighter) {
    if (fighter == &BrickFighter()) return Art::Sprite("fighter_blue");
    return Art::Sprite("fighter_red");
}

}  // namespace

const eng::Template& VsGameOverTemplate() {
    static eng::Template t{"GameOverScreen", [](eng::Entity& root) {
        auto& canvas = root.AddComponent<eng::Canvas>();
        canvas.referenceResolution = {1280, 720};
        canvas.scaleMode = eng::Canvas::ScaleMode::Expand;
        canvas.sortOrder = kCanvasOrder;

        eng::Entity& content = root.AddChild("Content");
        content.AddComponent<eng::UIRect>().Stretch();
        // Dims the arena and keeps touches off the game's buttons underneath.
        content.AddComponent<eng::UIImage>().color = kNavy.WithAlpha(0.55f);

        eng::Entity& panel = Box(content, "Panel", {0, 0}, {560, 380});
        panel.AddComponent<eng::UIImage>().color = kNavy.WithAlpha(0.94f);
        eng::Entity& title = Box(panel, "Title", {0, 150}, {500, 50});
        Text(title, 40, kGold).text = "Score";
        title.AddComponent<TextLocaliserUI>().key = "game_over_score";

        // Sits on the root, outside the Content entity it is handed below, so it is not itself
        // part of what it controls.
        auto& screen = root.AddComponent<GameOverScreenPvp>();
        // Both sides share one layout, mirrored through x. Downwards the rows just touch: the
        // portrait spans 115 to -35, the score -35 to -105 and the coins line -105 to -145, so
        // making one taller means moving its neighbours.
        for (bool left : {true, false}) {
            const float x = left ? -150.0f : 150.0f;
            eng::Entity& portrait = Box(panel, left ? "LeftPortrait" : "RightPortrait", {x, 40},
                                        {120, 150});
            auto& image = portrait.AddComponent<eng::UIImage>();
            image.raycastTarget = false;
            eng::Entity& score = Box(panel, left ? "LeftScore" : "RightScore", {x, -70}, {160, 70});
            auto& scoreText = Text(score, 64, left ? eng::Color::Hex(0xe43b44) : eng::Color::Hex(0x41a6f6));
            (left ? screen.leftPortrait : screen.rightPortrait) = &image;
            (left ? screen.leftScoreText : screen.rightScoreText) = &scoreText;
        }
        // Same height and y as the scores, in the gap between them: they start 70 out from the
        // middle and the dash reaches 30.
        eng::Entity& dash = Box(panel, "Dash", {0, -70}, {60, 70});
        Text(dash, 64, eng::Color::White()).text = "-";

        eng::Entity& coins = Box(panel, "Coins", {0, -125}, {300, 40});
        auto& coinsText = Text(coins, 32, kGold);

        // A child of the content, not of the panel: its top edge is at -245 + 36 = -209, which is
        // 19 below the panel's bottom at -190.
        eng::Entity& replay = Box(content, "Replay", {0, -245}, {300, 72});
        auto& face = replay.AddComponent<eng::UIImage>();
        face.color = kGold;
        replay.AddComponent<eng::UIButton>();
        replay.AddComponent<ReplayButton>();
        eng::Entity& caption = Box(replay, "Caption", {0, 0}, {300, 72});
        Text(caption, 34, kNavy).text = "Play again";
        caption.AddComponent<TextLocaliserUI>().key = "game_over_replay";

        // The screen gets addresses, not copies, so it can read the fighters, scores and coins as
        // they stand when it needs them.
        screen.contentTr = &content;
        screen.coinsIncText = &coinsText;
        screen.matchCoinsAmountRef = &MatchCoinsAmount();
        screen.matchSetup = &TheMatchSetup();
        screen.leftFighterRef = &Values(Side::left).fighter;
        screen.rightFighterRef = &Values(Side::right).fighter;
        screen.leftScoreRef = &Values(Side::left).score;
        screen.rightScoreRef = &Values(Side::right).score;
        screen.portraitOf = &PortraitOf;
    }};
    return t;
}

}  // namespace cd::content
