/*
 * Builds the scene that asks the player to accept the privacy policy before playing. The template
 * lays out the text, a button that opens the policy, a check box and the accept button. It then
 * gives the last two to ConsentScreen, which is where the choice is handled. Registration ties
 * this to the scene's name, and the scene adds the backdrop and the localisation beside the panel.
 */
#include "content/screens/consent.h"

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/main_menu.h"
#include "content/screens/page_notice.h"
#include "core/scene_names.h"
#include "localisation/localization_man.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/graphics/ui/ui_toggle.h"
#include "platform/runtime.h"
#include "ui/consent_screen.h"

namespace cd::content {
namespace {

// Shared by the policy and accept buttons, so their captions stay alike.
const Kit::TextLook kCaption{.size = 32, .color = Palette::kOutline};

// The check box the player switches on to accept, with its sentence beside it.
eng::UIToggle& AcceptToggle(eng::Entity& panel) {
    // The box takes 10 to 74 from the row's left and the sentence 100 to 870, inside the row's
    // 880.
    eng::Entity& row = Kit::Rect(panel, "Accept", {.at = {0, -70}, .size = {880, 80}});
    eng::Entity& box = Kit::Rect(
        row, "Toggle", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .at = {10, 0}, .size = {64, 64}});
    Kit::Face(box, nullptr, Palette::kWhite);
    auto& toggle = box.AddComponent<eng::UIToggle>();
    // The check mark is a separate image over the white face, so the toggle can show and hide it
    // while the box stays.
    toggle.graphic = &Kit::Image(Kit::Rect(box, "Check", {.size = {48, 48}}),
                                 Art::Sprite("icon_check"), Palette::kDeepGreen);
    // The focus frame goes round the box alone, as the toggle is on the box and not on the row.
    Kit::FocusFrame(box);
    Kit::LocalisedLabel(
        Kit::Rect(row, "Text",
                  {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .at = {100, 0}, .size = {770, 80}}),
        {.size = 28, .align = eng::TextStyle::Align::Left, .wrap = true}, "consent_toggle",
        "I have read the privacy policy and I accept it");
    return toggle;
}

// Static, so it is made once, on the first call, and the same template is returned afterwards.
const eng::Template& ConsentTemplate() {
    static eng::Template t{
        "Consent", [](eng::Entity& root) {
            Kit::ScreenCanvas(root, Kit::CanvasOrder::kMenu);
            Kit::Face(root, nullptr, Palette::kOutline.WithAlpha(0.6f));
            eng::Entity& panel = Kit::Rect(root, "Panel", {.size = {960, 620}});
            Kit::Face(panel, nullptr, Palette::kDarkBlue);
            Kit::LocalisedLabel(Kit::Rect(panel, "Title", {.at = {0, 250}, .size = {900, 70}}),
                                {.size = 48, .color = Palette::kGold}, "consent_title",
                                "Your privacy");
            Kit::LocalisedLabel(
                Kit::Rect(panel, "Text", {.at = {0, 120}, .size = {880, 170}}),
                {.size = 28, .wrap = true}, "consent_text",
                "Crate Duel keeps a record of how the game is played (your matches, the screens "
                "you open) to help make it better, and may send it to its makers. Please read "
                "our privacy policy and accept it to play.");
            eng::UIButton& policy = Kit::Button(
                panel, "PrivacyPolicy", {.at = {0, 10}, .size = {460, 72}}, Palette::kLightGrey,
                kCaption, "consent_privacy_policy", "Privacy policy");
            // The focus starts on the policy and not on the accept button, so a first press opens
            // the text to read.
            policy.GetComponent<eng::UIFocusable>()->isDefault = true;
            // The notice belongs to the button that opens the page, and is placed between the
            // check box and the accept button.
            policy.entity().AddComponent<OpenPrivacyPolicyButton>().pageNotice =
                &PageNotice(panel, {0, -140});
            eng::UIToggle& accept = AcceptToggle(panel);
            eng::UIButton& confirm =
                Kit::Button(panel, "Continue", {.at = {0, -240}, .size = {340, 80}}, Palette::kGold,
                            kCaption, "consent_accept", "Accept and play");
            // Added last, once the toggle and the button it needs exist. Nothing here disables the
            // button while the box is off; that is the component's concern.
            auto& screen = root.AddComponent<ConsentScreen>();
            screen.acceptToggle = &accept;
            screen.consentButton = &confirm;
        }};
    return t;
}

}  // namespace

void RegisterConsentScene() {
    eng::Runtime::RegisterScene(scenes::kConsent, [](eng::Scene& s) {
        // The backdrop comes first and the panel last. LocalizationMan is in the scene before the
        // panel, whose labels are localised.
        s.Instantiate(MenuBackdropTemplate());
        s.CreateEntity("LocalizationMan").AddComponent<LocalizationMan>();
        s.Instantiate(ConsentTemplate());
    });
}

}  // namespace cd::content
