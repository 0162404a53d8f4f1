/*
 * Keeps the coin balance in the settings and copies it into the shared values that screens read.
 * Changes work on the stored amount directly, with no cached balance to fall out of step, while
 * the match's own count lives in the bank and restarts at zero on creation.
 */
#include "core/coins_bank.h"

#include <cstdio>
#include <string>

#include "platform/log.h"

namespace cd {
namespace {
// Fifteen significant digits print whole balances in full, where the default six would round them.
std::string Text(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", amount);
    return text;
}
}  // namespace

double CoinsBank::StoredAmount() {
    return eng::Settings::Instance().GetDouble(amountKey, kStartAmount);
}

void CoinsBank::AddToStored(double howmuch) {
    Store(StoredAmount() + howmuch);
}

// `alongside` is the bank's own copy, so adding the balance leaves the caller's list alone. With
// 12 coins and a price of 5, the entry written beside the goods is 7.
void CoinsBank::PayWith(double price, std::vector<eng::Settings::Change> alongside) {
    alongside.push_back({amountKey, StoredAmount() - price});
    eng::Settings::Instance().SetTogether(alongside);
}

void CoinsBank::ClampStored() {
    // Counting on from a negative balance would leave the player in debt for good, and a
    // balance past a billion is no balance anyone earned.
    const double stored = StoredAmount();
    // Written as the range to accept so that NaN, which fails every comparison, falls through; it
    // also fails the test below and becomes 0.
    if (stored >= 0 && stored <= kMostCoins) return;
    const double clamped = stored > kMostCoins ? kMostCoins : 0;
    eng::Log::Warning("coins: the stored balance " + Text(stored) +
                      (stored < 0 ? " is negative" : " is out of reach") + "; it is set to " +
                      Text(clamped));
    Store(clamped);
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
    // The match count is published at once, while the balance shown waits for the next OnFrame.
    if (matchCoinsAmountRef) matchCoinsAmountRef->value = static_cast<float>(matchCoinsAmount);
}

void CoinsBank::Gift(double howmuch) {
    AddToStored(howmuch);
}

void CoinsBank::OnCreate() {
    MatchContext::Current().coinsBank = this;
    // Comes before the balance is published below, so screens start from the corrected amount.
    ClampStored();
    if (coinsMultiplierRef) coinsMultiplierRef->value = 1;
    matchCoinsAmount = 0;
    if (matchCoinsAmountRef) matchCoinsAmountRef->value = 0;
    if (coinsAmountRef) coinsAmountRef->value = static_cast<float>(Amount());
}

void CoinsBank::OnDestroy() {
    // A newer bank may already have taken the place, and it must not be cleared by an older one's
    // end.
    if (eng::Handle<CoinsBank>& bank = MatchContext::Current().coinsBank; bank == this)
        bank.Reset();
}

void CoinsBank::OnFrame() {
    if (coinsAmountRef) coinsAmountRef->value = static_cast<float>(Amount());
    if (matchCoinsAmountRef) matchCoinsAmountRef->value = static_cast<float>(matchCoinsAmount);
}

}  // namespace cd
