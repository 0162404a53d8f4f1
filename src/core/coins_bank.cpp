#include "core/coins_bank.h"

#include "platform/settings.h"

namespace cd {

float CoinsBank::StoredAmount() {
    return eng::Settings::Instance().GetFloat(amountKey, kStartAmount);
}

void CoinsBank::Store(float amount) {
    eng::Settings::Instance().SetFloat(amountKey, amount);
}

void CoinsBank::Spend(float price) {
    Store(Amount() - price);
}

void CoinsBank::Earn(float howmuch) {
    Store(Amount() + howmuch);
    matchCoinsAmount += howmuch;
    if (matchCoinsAmountRef) matchCoinsAmountRef->value = matchCoinsAmount;
}

void CoinsBank::Gift(float howmuch) {
    Store(Amount() + howmuch);
}

void CoinsBank::OnCreate() {
    Instance = this;
    if (coinsMultiplierRef) coinsMultiplierRef->value = 1;
    matchCoinsAmount = 0;
    if (matchCoinsAmountRef) matchCoinsAmountRef->value = 0;
    if (coinsAmountRef) coinsAmountRef->value = Amount();
}

void CoinsBank::OnDestroy() {
    if (Instance == this) Instance.Reset();
}

void CoinsBank::OnFrame() {
    if (coinsAmountRef) coinsAmountRef->value = Amount();
    if (matchCoinsAmountRef) matchCoinsAmountRef->value = matchCoinsAmount;
}

}  // namespace cd
