/*
 * Builds the window that asks the player for a thumbs up or down, and picks the story level it
 * follows. Answer makes each of the three buttons and gives it the component that handles the
 * press; RateScreen then receives those components, the level, the shared match setup and a hidden
 * notice for a page that fails to open.
 */
#include "content/screens/rate_prompt.h"

#include "content/art/palette.h"
#include "content/bosses/story_levels.h"
#include "content/match_assets.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/kit/window.h"
#include "content/screens/page_notice.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "ui/rate_screen.h"

namespace cd::content {
namespace {

// The prompt follows the third boss: by then the player knows the game well enough to judge
// it, and is not yet stuck on the hard end of the story.
constexpr std::size_t kAfterLevel = 2;

const Kit::TextLook kCaption{.size = 32, .color = Palette::kOutline};

// Button is the component added to the new button's entity; the caller gets it back typed, ready
// for RateScreen's fields.
template <class Button>
Button& Answer(eng::Entity& panel, const char* name, eng::Vec2 at, eng::Color colour,
               const char* key, const char* fallback) {
    return Kit::Button(panel, name, {.at = at, .size = {300, 80}}, colour, kCaption, key, fallback)
        .entity()
        .template AddComponent<Button>();
}

}  // namespace

// The list keeps ownership; the caller gets a plain pointer. With three levels this is the one at
// index 2, with two it is null.
const BossLevelData* RatePromptLevel() {
    const auto& levels = StoryLevels();
    return levels.size() > kAfterLevel ? levels[kAfterLevel].get() : nullptr;
}

const eng::Template& RatePromptTemplate() {
    static eng::Template t{
        "RatePrompt", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindow);
            Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.6f));
            eng::Entity& panel = Kit::Rect(content, "Panel", {.size = {800, 480}});
            Kit::Face(panel, nullptr, Palette::kDarkBlue);
            Kit::LocalisedLabel(Kit::Rect(panel, "Title", {.at = {0, 170}, .size = {740, 70}}),
                                {.size = 46, .color = Palette::kGold}, "rate_title",
                                "Enjoying Crate Duel?");
            Kit::LocalisedLabel(Kit::Rect(panel, "Text", {.at = {0, 80}, .size = {740, 90}}),
                                {.size = 28, .wrap = true}, "rate_text",
                                "Give us a thumbs up or down!");
            auto& up = Answer<RateThumbUpButton>(panel, "ThumbUp", {-170, -30}, Palette::kGrass,
                                                 "rate_thumb_up", "Thumbs up");
            // Thumbs up is the default for the focus, so a pad or keyboard player has a starting
            // point.
            up.GetComponent<eng::UIFocusable>()->isDefault = true;
            auto& down =
                Answer<RateThumbDownButton>(panel, "ThumbDown", {170, -30}, Palette::kLightGrey,
                                            "rate_thumb_down", "Thumbs down");
            auto& close = Answer<RateCloseButton>(panel, "Close", {0, -170}, Palette::kGold,
                                                  "common_close", "Close");
            auto& screen = root.AddComponent<RateScreen>();
            screen.contentTr = &content;
            screen.matchSetup = &TheMatchSetup();
            screen.showAfterLevelDefeated = RatePromptLevel();
            screen.thumbUpButton = &up;
            screen.thumbDownButton = &down;
            screen.closeButton = &close;
            // At y = -100 the line, 40 high, fits between the answers, which end at -70, and
            // Close, which begins at -130.
            screen.pageNotice = &PageNotice(panel, {0, -100});
        }};
    return t;
}

}  // namespace cd::content
