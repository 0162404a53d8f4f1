/*
 * Builds the online window as a template and hands its widgets to an OnlineWindow component, which
 * gets pointers to the labels and buttons and does the work. The left half holds hosting and the
 * recent addresses, the right half the address field and its keypad. LinkOnline then joins a built
 * window to the button in the versus set-up that opens it, so both entities must exist first.
 */
#include "content/screens/online.h"

#include "content/art/palette.h"
#include "content/online/online_window.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/kit/window.h"
#include "ui/animated_ui_screen.h"

namespace cd::content {
namespace {

const Kit::TextLook kCaption{.size = 30, .color = Palette::kOutline};

eng::UIButton& Key(eng::Entity& panel, std::string_view name, eng::Vec2 at, eng::Vec2 size,
                   std::string text, eng::Color colour = Palette::kLightGrey) {
    // A digit reads the same in every language: its key is empty, so its text stays.
    return Kit::Button(panel, name, {.at = at, .size = size}, colour, kCaption, "",
                       std::move(text));
}

}  // namespace

// The static template is made on the first call, and later calls return the same one; the lambda
// fills the root it is given.
const eng::Template& OnlineTemplate() {
    static eng::Template t{
        "OnlineWindow", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindow);
            Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.6f));
            eng::Entity& panel = Kit::Rect(content, "Panel", {.size = {1040, 640}});
            Kit::Face(panel, nullptr, Palette::kDarkBlue);
            auto& w = root.AddComponent<OnlineWindow>();
            w.contentTr = &content;
            // The screen is taken from the root, which Kit::Window has set up by now.
            w.animationScreen = root.GetComponent<AnimatedUIScreen>();
            Kit::LocalisedLabel(Kit::Rect(panel, "Title", {.at = {0, 272}, .size = {900, 64}}),
                                {.size = 48, .color = Palette::kGold}, "online_title", "Online");
            w.statusLabel =
                &Kit::Label(Kit::Rect(panel, "Status", {.at = {0, 196}, .size = {960, 80}}),
                            {.size = 26, .wrap = true});

            // Hosting, and the last addresses joined, on the left.
            w.hostButton = &Kit::Button(panel, "Host", {.at = {-300, 110}, .size = {360, 72}},
                                        Palette::kGold, kCaption, "online_host", "Host a match");
            Kit::LocalisedLabel(Kit::Rect(panel, "Recent", {.at = {-300, 44}, .size = {360, 36}}),
                                {.size = 22}, "online_recent", "Joined lately");
            // Rows lie 50 units apart, from y = -2 down to -202, leaving 6 units between buttons
            // 44 high. Their text starts empty.
            for (int i = 0; i < 5; ++i)
                w.recentButtons.push_back(&Key(panel, "Recent" + std::to_string(i + 1),
                                               {-300, -2 - 50.0f * i}, {360, 44}, ""));

            // The address field and its keypad on the right.
            eng::Entity& field = Kit::Rect(panel, "Address", {.at = {250, 110}, .size = {440, 64}});
            Kit::Image(field, nullptr, Palette::kOutline);
            w.addressLabel = &Kit::Label(field, {.size = 32});
            const char* rows[] = {"123", "456", "789", ".0:"};
            // Row 1, column 1 is the 5, at x = 100 + 100 = 200 and y = 30 - 66 = -36.
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c) {
                    const char k = rows[r][c];
                    // Each button is stored with its character, so the window need not read it
                    // back from the caption.
                    w.keys.push_back(
                        {&Key(panel, std::string("Key") + k, {100 + 100.0f * c, 30 - 66.0f * r},
                              {88, 56}, std::string(1, k)),
                         k});
                }
            w.deleteButton = &Kit::Button(
                panel, "Delete", {.at = {420, 30}, .size = {120, 56}}, Palette::kLightGrey,
                {.size = 24, .color = Palette::kOutline}, "online_delete", "Delete");
            w.joinButton = &Kit::Button(panel, "Join", {.at = {420, -115}, .size = {120, 122}},
                                        Palette::kGold, kCaption, "online_join", "Join");

            w.closeButton = &Kit::Button(panel, "Back", {.at = {-300, -272}, .size = {260, 64}},
                                         Palette::kLightGrey, kCaption, "common_back", "Back");
            w.fightButton = &Kit::Button(panel, "Fight", {.at = {250, -272}, .size = {360, 72}},
                                         Palette::kGold, {.size = 40, .color = Palette::kOutline},
                                         "mode_setup_fight", "Fight!");
        }};
    return t;
}

void LinkOnline(eng::Entity& window, eng::Entity& vsSetup) {
    // The button is found by its entity name, so renaming it in the set-up would leave openButton
    // unset. The window must carry an OnlineWindow, as the button is stored straight into it.
    for (eng::UIButton* b : vsSetup.GetComponentsInChildren<eng::UIButton>(true))
        if (b->entity().name == "Online") window.GetComponent<OnlineWindow>()->openButton = b;
}

}  // namespace cd::content
