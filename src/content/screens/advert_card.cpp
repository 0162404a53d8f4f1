/*
 * Builds the full-screen card that plays as a rewarded video, and the entity that starts the
 * adverts. The template creates the slides, countdown, skip button and progress bar, and hands
 * pointers to them to the AdvertCard component, which is left to run them. AddAdverts links that
 * template to the local video service, so the card is built from it when needed.
 */
#include "content/screens/advert_card.h"

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/screens/kit/widgets.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "services/ads_initializator.h"
#include "services/advert_card.h"
#include "services/local_rewarded_video.h"

namespace cd::content {
namespace {

// Over every window, the pause and the result.
constexpr int kAdvertOrder = 100;

// One picture of the advert: the text's localisation key with its English fallback, the sprite's
// name and the background colour.
struct Slide {
    const char* key;
    const char* fallback;
    const char* picture;
    eng::Color colour;
};
// The order here is the order in which the card receives its slides. A new entry needs no other
// change, as the loop below takes its count from the array.
constexpr Slide kSlides[] = {
    {"ad_card_story", "Story: beat every boss and free new fighters", "boss_wizzard",
     Palette::kDarkRed},
    {"ad_card_versus", "Versus: two players, one screen, five kills", "fighter_red",
     Palette::kDarkBlue},
    {"ad_card_perks", "Upgrades: spend your coins on boosts", "perk_max_health",
     Palette::kDeepGreen},
};

// Fills the whole card with the slide's colour, then adds the picture above the centre and the
// text below it. Names count from 1, so index 0 becomes "Slide1".
eng::Entity& AddSlide(eng::Entity& card, const Slide& slide, int index) {
    eng::Entity& e = Kit::Fill(card, "Slide" + std::to_string(index + 1));
    Kit::Image(e, nullptr, slide.colour);
    Kit::Image(Kit::Rect(e, "Picture", {.at = {0, 60}, .size = {260, 260}}),
               Art::Sprite(slide.picture));
    Kit::LocalisedLabel(Kit::Rect(e, "Text", {.at = {0, -150}, .size = {1100, 60}}),
                        {.size = 40, .outline = Palette::kOutline}, slide.key, slide.fallback);
    return e;
}

}  // namespace

const eng::Template& AdvertCardTemplate() {
    static eng::Template t{
        "AdvertCard", [](eng::Entity& root) {
            Kit::ScreenCanvas(root, kAdvertOrder);
            // Catches every touch: nothing under the advert can be pressed.
            Kit::Face(root, nullptr, Palette::kOutline);
            auto& card = root.AddComponent<AdvertCard>();
            // The slides are added before the title, countdown, skip button and bar, which share
            // the root with them and lie over the same area.
            for (int i = 0; i < static_cast<int>(std::size(kSlides)); ++i)
                card.slides.push_back(&AddSlide(root, kSlides[i], i));
            Kit::LocalisedLabel(
                Kit::Rect(root, "Title", {.anchor = {0.5f, 1}, .at = {0, -50}, .size = {1000, 56}}),
                {.size = 40, .color = Palette::kGold, .outline = Palette::kOutline},
                "ad_card_title", "A word from Crate Duel");
            eng::Entity& count =
                Kit::Rect(root, "Countdown", {.anchor = {0, 1}, .at = {70, -50}, .size = {80, 80}});
            Kit::Image(count, nullptr, Palette::kOutline.WithAlpha(0.7f));
            card.countdownText =
                &Kit::Label(Kit::Fill(count, "Text"), {.size = 44, .color = Palette::kGold});
            eng::UIButton& skip = Kit::Button(
                root, "Skip",
                {.anchor = {1, 1}, .pivot = {1, 1}, .at = {-30, -30}, .size = {220, 64}},
                Palette::kLightGrey, {.size = 28, .color = Palette::kOutline}, "ad_skip", "Skip");
            card.skipButton = &skip;
            eng::Entity& bar = Kit::Rect(
                root, "Progress",
                {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .at = {0, 40}, .size = {1000, 14}});
            Kit::Image(bar, nullptr, Palette::kSlate);
            // The card gets the gold fill inside the bar, not the slate bar behind it.
            card.progressBar = &Kit::Image(Kit::Fill(bar, "Fill"), nullptr, Palette::kGold);
        }};
    return t;
}

void AddAdverts(eng::Scene& s) {
    if (AdsInitializator::inst()) return;
    s.Instantiate(
        [](eng::Entity& e) {
            // Both components go on one entity. The card's template is a function static, so the
            // pointer to it outlives the scene.
            e.AddComponent<AdsInitializator>();
            e.AddComponent<LocalRewardedVideo>().cardInst = &AdvertCardTemplate();
        },
        "Adverts");
}

}  // namespace cd::content
