#include "core/coins_bank.h"

#include "platform/settings.h"

namespace cd {

double CoinsBank::StoredAmount() {
    return eng::Settings::Instance().GetDouble(amountKey, kStartAmount);
}

void CoinsBank::AddToStored(double howmuch) {
    Store(StoredAmount() + howmuch);
}

void CoinsBank::Store(double amount) {
    eng::Settings::Instance().SetDouble(amountKey, amount);
}

void CoinsBank::Spend(double price) {
    Store(Amount() - price);
}

void CoinsBank::Earn(double howmuch) {
    AddToStored(howmuch);
    matchCoinsAmount += howmuch;
    if (matchCoinsAmountRef) matchCoinsAmountRef->value = static_cast<float>(matchCoinsAmount);
}

void CoinsBank::Gift(double howmuch) {
    AddToStored(howmuch);
}

void CoinsBank::OnCreate() {
    Instance = this;
    if (coinsMultiplierRef) coinsMultiplierRef->value = 1;
    matchCoinsAmount = 0;
    if (matchCoinsAmountRef) matchCoinsAmountRef->value = 0;
    if (coinsAmountRef) coinsAmountRef->value = static_cast<float>(Amount());
}

void CoinsBank::OnDestroy() {
    if (Instance == this) Instance.Reset();
}

void CoinsBank::OnFrame() {
    if (coinsAmountRef) coinsAmountRef->value = static_cast<float>(Amount());
    if (matchCoinsAmountRef) matchCoinsAmountRef->value = static_cast<float>(matchCoinsAmount);
}

}  // namespace cd
