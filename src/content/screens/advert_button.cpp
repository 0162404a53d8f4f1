/*
 * Builds a holder with the advert component and, below it, the visible button with its text and
 * advert mark. The component sits on the holder, so it stays active while the button is hidden.
 */
#include "content/screens/advert_button.h"

#include "content/art/art.h"
#include "content/art/palette.h"
#include "services/rewarded_ads_button.h"

namespace cd::content {

AdvertButton AddAdvertButton(eng::Entity& parent, std::string_view name, const Kit::Place& place,
                             std::string key, std::string fallback, std::string adKind) {
    eng::Entity& holder = Kit::Rect(parent, name, place);
    eng::UIButton& button =
        Kit::Button(holder, "Button", {.size = place.size}, Palette::kCyan,
                    {.size = 24, .color = Palette::kOutline}, std::move(key), std::move(fallback));
    // The advert's mark in the button's corner.
    Kit::Image(
        Kit::Rect(button.entity(), "Mark", {.anchor = {0, 0.5f}, .at = {22, 0}, .size = {28, 28}}),
        Art::Sprite("icon_advert"));
    auto& ads = holder.AddComponent<RewardedAdsButton>();
    ads.analyticsAdKind = std::move(adKind);
    // The pointers lead into the parent's tree and hold only while the holder lives.
    return {&holder, &button.entity(), &ads};
}

}  // namespace cd::content
