#pragma once
// A rewarded-advert button as every screen places it: a holder with the advert's components
// and, under it, the button the reward hides once its advert has ended (hiding the holder
// itself would silence the reward before it is paid).
#include <string>

#include "content/screens/kit/widgets.h"

namespace cd {
class RewardedAdsButton;
}

namespace cd::content {

struct AdvertButton {
    eng::Entity* holder;
    eng::Entity* button;
    RewardedAdsButton* ads;
};

AdvertButton AddAdvertButton(eng::Entity& parent, std::string_view name, const Kit::Place& place,
                             std::string key, std::string fallback, std::string adKind);

}  // namespace cd::content
