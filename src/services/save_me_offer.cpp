#include "services/save_me_offer.h"

#include <memory>

namespace cd {
namespace {
std::unique_ptr<SaveMeOffer>& Held() {
    static std::unique_ptr<SaveMeOffer> offer = std::make_unique<SaveMeOffer>();
    return offer;
}
}  // namespace

SaveMeOffer& SaveMeOffer::Instance() {
    return *Held();
}

void SaveMeOffer::Reset() {
    // A fresh object: the events lose every subscriber.
    Held() = std::make_unique<SaveMeOffer>();
}

}  // namespace cd
