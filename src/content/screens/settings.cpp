/*
 * Builds the settings, credits and quit windows, each a template made on the first call. All three
 * start from Panel, which dims the screen and returns the panel together with a close component of
 * the type the window needs. The settings then fill numbered places through Row, and small helpers
 * put a switch or a button at the right end of each line. Last, each builder adds its window
 * component to the root and hands it the content and the buttons, so these must exist by then.
 */
#include "content/screens/settings.h"

#include <iterator>
#include <string>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/screens/controls.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/kit/window.h"
#include "content/screens/setup_controls.h"
#include "controls/touch_buttons_mode_btn.h"
#include "localisation/change_language_button.h"
#include "localisation/text_localiser_ui.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/graphics/ui/ui_rect.h"
#include "ui/accessibility_buttons.h"
#include "ui/consent_switch_btn.h"
#include "ui/menu_buttons.h"
#include "ui/mute_switch_btn.h"
#include "ui/quit_window.h"
#include "ui/settings_window.h"
#include "ui/target_frame_rate_man.h"

namespace cd::content {
namespace {

const Kit::TextLook kCaption{.size = 32, .color = Palette::kOutline};
const Kit::TextLook kRowName{.size = 28, .align = eng::TextStyle::Align::Left, .wrap = true};
// From the middle of one line to the next; lines are 76 high, so 8 stays free between them.
constexpr float kRowGap = 84;
// Places 0 to 4 make the left column and 5 to 9 the right one.
constexpr int kRowsPerColumn = 5;

// A window's panel and the close button at its foot.
template <class CloseButton>
struct Panelled {
    // Both members are references, so unpacking the result with auto [panel, close] still names
    // the entity and component in the window, not copies of them.
    eng::Entity& panel;
    CloseButton& close;
};

// A dimmed screen with a panel in the middle, its title at the top and a close button at the
// bottom.
template <class CloseButton>
Panelled<CloseButton> Panel(eng::Entity& content, eng::Vec2 size, const char* titleKey,
                            const char* title, float closeX = 0,
                            const char* closeKey = "common_close",
                            const char* closeText = "Close") {
    // The panel is added after this face, as a child of the same content, and so belongs on top of
    // the dimming.
    Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.6f));
    eng::Entity& panel = Kit::Rect(content, "Panel", {.size = size});
    Kit::Face(panel, nullptr, Palette::kDarkBlue);
    // Hung from the panel's top edge and 40 narrower than the panel, so the title follows whatever
    // size the caller passes.
    Kit::LocalisedLabel(
        Kit::Rect(
            panel, "Title",
            {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .at = {0, -24}, .size = {size.x - 40, 60}}),
        {.size = 46, .color = Palette::kGold}, titleKey, title);
    // Tied to the middle of the panel's bottom edge. closeX moves it sideways, which the quit
    // window uses to make room for a second button. The component added is the caller's type, so
    // each window gets its own kind of close button with the same look.
    auto& close =
        Kit::Button(
            panel, "Close",
            {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .at = {closeX, 28}, .size = {260, 72}},
            Palette::kGold, kCaption, closeKey, closeText)
            .entity()
            .AddComponent<CloseButton>();
    return {panel, close};
}

// One line of the settings: its name on the left, its control (returned) on the right. The
// lines fill two columns, top to bottom, left column first.
eng::Entity& Row(eng::Entity& panel, const char* name, int place, const char* key,
                 const char* fallback) {
    const int column = place / kRowsPerColumn, line = place % kRowsPerColumn;
    eng::Entity& row =
        Kit::Rect(panel, name,
                  {.at = {column == 0 ? -295.0f : 295.0f, 170 - kRowGap * static_cast<float>(line)},
                   .size = {560, 76}});
    // The name takes 300 from the left edge and a control 250 from the right, which leaves 10
    // between them in a line of 560. Longer translations wrap within the 300.
    Kit::LocalisedLabel(
        Kit::Rect(row, "Name", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {300, 70}}),
        kRowName, key, fallback);
    return row;
}

// Measured from the right edge of the line, so the wide buttons line up whatever the name's
// length.
const Kit::Place kControl{.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {250, 64}};

// Switch can be any component with onOffImg, onSprite and offSprite. The button is returned so
// that the caller can still change it, as the music line does for the focus.
template <class Switch>
eng::UIButton& MuteRow(eng::Entity& panel, const char* name, int place, const char* key,
                       const char* fallback) {
    eng::Entity& row = Row(panel, name, place, key, fallback);
    const eng::Sprite* on = Art::Sprite("switch_on");
    // The right edge is 69 in and the switch 112 wide, so its middle is 69 + 56 = 125 from the
    // line's edge. That is also the middle of a 250 wide control, which keeps switches and buttons
    // on one axis.
    eng::UIButton& button = Kit::IconButton(
        row, "Switch", {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .at = {-69, 0}, .size = {112, 56}},
        on);
    auto& toggle = button.entity().AddComponent<Switch>();
    // The image is the button's own, so the toggle has one picture to change between the two
    // sprites. It starts with the on sprite, whatever the setting is.
    toggle.onOffImg = button.GetComponent<eng::UIImage>();
    toggle.onSprite = on;
    toggle.offSprite = Art::Sprite("switch_off");
    return button;
}

// A button whose caption the code writes (the rate, the language's own name).
eng::UIButton& ValueButton(eng::Entity& row) {
    // Key and text are both empty because a component added by the caller gets the caption's label
    // to write to.
    return Kit::Button(row, "Button", kControl, Palette::kLightGrey, kCaption, "", "");
}

// Relies on Kit::Button naming its caption child "Caption". Both lookups are used without a test,
// so pass only a button that has such a child with a label.
eng::UILabel& CaptionOf(eng::UIButton& button) {
    return *button.entity().FindChild("Caption")->GetComponent<eng::UILabel>();
}

// The button that opens the controls window (controls.h).
void ControlsOpenRow(eng::Entity& row) {
    Kit::Button(row, "Button", kControl, Palette::kLightGrey, kCaption, "rebind_open", "Change")
        .entity()
        .AddComponent<ControlsWindowOpenButton>();
}

// When the touch buttons show; and on the next line the way to the screen that arranges them.
void TouchButtonsRows(eng::Entity& panel, int place) {
    // Uses two lines, place and place + 1, so the caller's next free place is two further on.
    eng::UIButton& mode = Kit::Button(
        Row(panel, "TouchButtons", place, "settings_touch_buttons", "Touch buttons"), "Mode",
        kControl, Palette::kLightGrey, kCaption, "settings_touch_automatic", "Auto");
    // The mode gets the caption's localiser, not its bare label as the value buttons do, because
    // its texts come from the localisation table.
    mode.entity().AddComponent<TouchButtonsModeBtn>().modeText =
        mode.entity().FindChild("Caption")->GetComponent<TextLocaliserUI>();
    // Nothing is linked here: LinkSetupControlsButtons later searches the window for components of
    // this type and connects them to the set-up screen.
    Kit::Button(Row(panel, "TouchLayout", place + 1, "controls_setup_title", "Button layout"),
                "Arrange", kControl, Palette::kGold, kCaption, "settings_touch_arrange", "Arrange")
        .entity()
        .AddComponent<SetupControlsButton>();
}

}  // namespace

// The places passed below decide where a line stands, not the order of the calls. Each number may
// be used once.
const eng::Template& SettingsTemplate() {
    static eng::Template t{
        "Settings", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindow);
            auto [panel, close] = Panel<SettingsWindowCloseButton>(content, {1200, 640},
                                                                   "settings_title", "Settings");
            // The first line takes the focus by default, so keys and pads start at the top left.
            MuteRow<MusicSwitchBtn>(panel, "Music", 0, "settings_music", "Music")
                .GetComponent<eng::UIFocusable>()
                ->isDefault = true;
            MuteRow<SoundsSwitchBtn>(panel, "Sounds", 1, "settings_sounds", "Sound effects");

            eng::UIButton& fps =
                ValueButton(Row(panel, "FrameRate", 2, "settings_frame_rate", "Frame rate"));
            fps.entity().AddComponent<TargetFPSBtn>().fpsValueText = &CaptionOf(fps);
            eng::UIButton& language =
                ValueButton(Row(panel, "Language", 3, "settings_language", "Language"));
            // Kept in a variable because it needs two links, the name's label and the flag's
            // image.
            auto& languageButton = language.entity().AddComponent<ChangeLanguageButton>();
            languageButton.langNameText = &CaptionOf(language);
            // Made without a sprite. It starts 12 from the button's left edge and is 48 wide, so
            // it ends at 60, just short of the 64 by which the caption is inset below.
            languageButton.flagImg = &Kit::Image(
                Kit::Rect(
                    language.entity(), "Flag",
                    {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .at = {12, 0}, .size = {48, 30}}),
                nullptr);
            // The name sits beside the flag.
            language.entity().FindChild("Caption")->GetComponent<eng::UIRect>()->Stretch({64, 0},
                                                                                         {8, 0});

            MuteRow<ConsentSwitchBtn>(panel, "PlayData", 4, "settings_play_data",
                                      "Share play data");
            // Place 5 is the first line of the right column.
            ControlsOpenRow(Row(panel, "KeysAndPads", 5, "settings_rebind", "Keys and pads"));
            TouchButtonsRows(panel, 6);
            // Place 8, since the touch button lines have taken 6 and 7.
            MuteRow<ReduceMotionSwitch>(panel, "ReduceMotion", 8, "settings_reduce_motion",
                                        "Reduce motion");
            // Place 9 is the last one free in the two columns; a further line needs a new layout.
            eng::UIButton& text =
                ValueButton(Row(panel, "TextSize", 9, "settings_text_size", "Text size"));
            text.entity().AddComponent<TextSizeBtn>().valueText = &CaptionOf(text);

            root.AddComponent<TargetFrameRateMan>();
            // The title's open button is linked where the menu scene puts the screens together.
            auto& window = root.AddComponent<SettingsWindow>();
            // Both addresses stay valid after this function returns, because content and close
            // refer to objects in the entity tree and not to locals.
            window.contentTr = &content;
            window.closeButton = &close;
        }};
    return t;
}

// The texts stand at fixed heights from top to bottom, and only the library list is computed. A
// change to the list's length has to be checked against the lines below it.
const eng::Template& CreditsTemplate() {
    static eng::Template t{
        "Credits", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindow);
            auto [panel, close] =
                Panel<CreditsWindowCloseButton>(content, {1000, 700}, "credits_title", "Credits");
            // The game, who made it and under which licences; then what it is built on.
            Kit::Label(Kit::Rect(panel, "Game", {.at = {0, 232}, .size = {940, 50}}),
                       {.size = 40, .color = Palette::kGold, .outline = Palette::kOutline},
                       "Crate Duel");
            Kit::LocalisedLabel(Kit::Rect(panel, "Makers", {.at = {0, 190}, .size = {940, 36}}),
                                {.size = 26}, "credits_made_by",
                                "Made by the Crate Duel developers");
            Kit::LocalisedLabel(Kit::Rect(panel, "Licences", {.at = {0, 154}, .size = {940, 32}}),
                                {.size = 22, .color = Palette::kGold}, "credits_licences",
                                "Crate Duel — code: MIT License; art, music and texts: CC BY 4.0");
            Kit::LocalisedLabel(Kit::Rect(panel, "Libraries", {.at = {0, 108}, .size = {940, 40}}),
                                {.size = 28, .color = Palette::kLightGrey}, "credits_libraries",
                                "Made with these libraries");
            // What the player's copy of the game is built on, each with its licence, in two
            // columns.
            struct Library {
                // Serves both as the shown text and as the name of the line's entity.
                const char* name;
                const char* licence;
            };
            constexpr Library kLibraries[] = {
                {"SDL2", "zlib License"},
                {"SDL2_ttf", "zlib License"},
                {"zlib", "zlib License"},
                {"Box2D", "MIT License"},
                {"nlohmann-json", "MIT License"},
                {"Noto Sans CJK", "SIL Open Font License 1.1"},
                {"fontconfig", "MIT-style license"},
                {"FreeType", "FreeType License (FTL)"},
                {"HarfBuzz", "MIT-style license"},
                {"libcurl", "curl License (MIT-style)"},
                {"ENet", "MIT License"},
            };
            // Rounds up, so an odd count puts the extra line on the left: 11 libraries give (11 +
            // 1) / 2 = 6 rows, six on the left and five on the right.
            constexpr int kRows = (std::size(kLibraries) + 1) / 2;
            for (int i = 0; i < static_cast<int>(std::size(kLibraries)); ++i) {
                const Library& library = kLibraries[i];
                // The columns are 470 apart and each line is 460 wide, which leaves 10 between
                // them.
                const float x = i < kRows ? -235.0f : 235.0f;
                // The remainder restarts the height for the second column: i = 5 gives 70 - 160 =
                // -90, and i = 6 is back at 70. A seventh row would land at -122, on top of the
                // "Fonts" line at -124, so the list has room for 12 entries.
                const float y = 70 - 32.0f * static_cast<float>(i % kRows);
                eng::Entity& line =
                    Kit::Rect(panel, library.name, {.at = {x, y}, .size = {460, 30}});
                const auto left = eng::TextStyle::Align::Left;
                Kit::Label(Kit::Rect(line, "Name",
                                     {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {200, 30}}),
                           {.size = 24, .color = Palette::kGold, .align = left}, library.name);
                // Starts where the name's 200 end and takes the other 260 of the line's 460.
                Kit::Label(Kit::Rect(line, "Licence",
                                     {.anchor = {0, 0.5f},
                                      .pivot = {0, 0.5f},
                                      .at = {200, 0},
                                      .size = {260, 30}}),
                           {.size = 20, .align = left}, library.licence);
            }
            Kit::LocalisedLabel(Kit::Rect(panel, "Fonts", {.at = {0, -124}, .size = {940, 30}}),
                                {.size = 20, .color = Palette::kLightGrey}, "credits_text_shaping",
                                "FreeType and HarfBuzz draw the text, inside SDL2_ttf");
            Kit::LocalisedLabel(Kit::Rect(panel, "Tools", {.at = {0, -154}, .size = {940, 30}}),
                                {.size = 20, .color = Palette::kLightGrey}, "credits_tools",
                                "Built with CMake, GCC, GoogleTest and Google Benchmark");
            Kit::LocalisedLabel(Kit::Rect(panel, "Thanks", {.at = {0, -198}, .size = {940, 44}}),
                                {.size = 30, .color = Palette::kGold}, "credits_thanks",
                                "Thanks for playing!");
            auto& window = root.AddComponent<CreditsWindow>();
            window.contentTr = &content;
            window.closeButton = &close;
        }};
    return t;
}

// The only window here with two buttons at its foot. Staying goes through Panel's close button, so
// it needs no wiring of its own beyond the link at the end.
const eng::Template& QuitTemplate() {
    static eng::Template t{
        "Quit", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindow);
            // Keep playing is the window's close button; Quit sits beside it.
            auto [panel, stay] =
                Panel<QuitStayButton>(content, {720, 240}, "quit_confirm_title", "Quit Crate Duel?",
                                      -150, "quit_confirm_stay", "Keep playing");
            // Same height, size and anchors as the close button, mirrored to 150. The two are 300
            // apart and 260 wide, so 40 stays free between them.
            eng::UIButton& quit = Kit::Button(
                panel, "Quit",
                {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .at = {150, 28}, .size = {260, 72}},
                Palette::kLightGrey, kCaption, "main_menu_quit", "Quit");
            auto& window = root.AddComponent<QuitWindow>();
            window.contentTr = &content;
            window.stayButton = &stay;
            // The component is added and linked in one step, because the window needs the
            // QuitButton and not the plain UI button.
            window.quitButton = &quit.entity().AddComponent<QuitButton>();
        }};
    return t;
}

}  // namespace cd::content
