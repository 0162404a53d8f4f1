/*
 * Builds the save-me window from kit widgets and wires its parts by pointer. The screen takes its
 * saved and not-saved events from the shared SaveMeOffer. The timer gets the screen's opened
 * event, and the advert and coin holders both get that timer, so screen, timer and holders have to
 * be made in that order. Declining skips this chain and settles the offer directly.
 */
#include "content/screens/save_me.h"

#include "content/art/palette.h"
#include "content/screens/advert_button.h"
#include "content/screens/kit/layers.h"
#include "content/screens/kit/widgets.h"
#include "content/screens/kit/window.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "services/rewarded_ad_timer.h"
#include "services/save_me_coins_button.h"
#include "services/save_me_offer.h"
#include "services/save_me_rewarded_ad.h"
#include "ui/animated_ui_screen.h"
#include "ui/click_action.h"
#include "ui/save_me_screen.h"

namespace cd::content {

// The static is made on the first call, and later calls return the same template.
const eng::Template& SaveMeTemplate() {
    static eng::Template t{
        "SaveMeScreen", [](eng::Entity& root) {
            eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kResult);
            Kit::Face(content, nullptr, Palette::kOutline.WithAlpha(0.55f));
            eng::Entity& panel = Kit::Rect(content, "Panel", {.size = {600, 400}});
            Kit::Face(panel, nullptr, Palette::kOutline);
            Kit::LocalisedLabel(Kit::Rect(panel, "Title", {.at = {0, 150}, .size = {560, 56}}),
                                {.size = 44, .color = Palette::kGold}, "save_me_title", "Save me!");
            Kit::LocalisedLabel(Kit::Rect(panel, "Text", {.at = {0, 95}, .size = {560, 36}}),
                                {.size = 24}, "save_me_text");

            SaveMeOffer& offer = SaveMeOffer::Instance();
            auto& screen = root.AddComponent<SaveMeScreen>();
            screen.contentTr = &content;
            // Looked up, not added here, so the animated screen has to be on the root before this
            // line runs.
            screen.animationScreen = root.GetComponent<AnimatedUIScreen>();
            screen.savedEvent = &offer.savedEvent;
            screen.notSavedEvent = &offer.notSavedEvent;

            eng::Entity& bar = Kit::Rect(panel, "Timer", {.at = {0, 50}, .size = {480, 18}});
            Kit::Image(bar, nullptr, Palette::kSlate);
            auto& timer = root.AddComponent<RewardedAdTimer>();
            timer.timerBar = &Kit::Image(Kit::Fill(bar, "Fill"), nullptr, Palette::kGold);
            // A pointer to the event inside the screen component, which is why the screen is added
            // before the timer.
            timer.saveMeOpenedEvent = &screen.openedEvent;

            // The advert: its holder carries the save-me outcome of what it shows.
            AdvertButton ad =
                AddAdvertButton(panel, "WatchAd", {.at = {-145, -30}, .size = {260, 72}},
                                "save_me_watch_ad", "Watch an ad", "save_me");
            ad.holder->AddComponent<SaveMeRewardedAd>().timer = &timer;
            ad.button->GetComponent<eng::UIFocusable>()->isDefault = true;

            // Holders at -145 and 145 are 290 apart, so widths of 260 leave a gap of 30 between
            // the two offers.
            eng::Entity& coins =
                Kit::Rect(panel, "PayCoins", {.at = {145, -30}, .size = {260, 72}});
            eng::UIButton& pay =
                Kit::IconButton(coins, "Button", {.size = {260, 72}}, nullptr, Palette::kGold);
            auto& coinsButton = coins.AddComponent<SaveMeCoinsButton>();
            coinsButton.button = &pay;
            coinsButton.buttonText = &Kit::Label(Kit::Fill(pay.entity(), "Caption"),
                                                 {.size = 30, .color = Palette::kOutline});
            // The same timer as the advert's, so both ways of accepting work with one countdown.
            coins.AddComponent<SaveMeRewardedAd>().timer = &timer;

            // "No thanks" ends the offer as the countdown's end would.
            eng::UIButton& decline = Kit::Button(
                panel, "NoThanks", {.at = {0, -140}, .size = {260, 64}}, Palette::kLightGrey,
                {.size = 26, .color = Palette::kOutline}, "save_me_no_thanks", "No, thanks");
            // Captures nothing and fetches the offer at each press, so the action keeps no
            // reference to the window.
            decline.entity().AddComponent<ClickAction>().action = [] {
                SaveMeOffer::Instance().Settle(SaveMeOutcome::declined);
            };
        }};
    return t;
}

}  // namespace cd::content
