#pragma once
// The stored coin balance and the coins earned in this match scene. Every change is written
// to stored settings at once, so coins survive a crash or a kill of the process. The balance
// is a double: a float stops counting single coins at 2^24. The shared values the screens
// read stay floats; they only show the balance.
#include <optional>
#include <vector>

#include "core/match_context.h"
#include "core/side.h"
#include "core/variables.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace cd {

class CoinsBank : public eng::Component {
  public:
    static constexpr const char* amountKey = stored::kCoinsAmount;
    // A new player starts with this many coins.
    static constexpr double kStartAmount = 12;

    // The bank most recently created in this scene, or null.
    static CoinsBank* Instance() { return MatchContext::Current().coinsBank.Get(); }

    FloatVariable* coinsAmountRef = nullptr;
    FloatVariable* coinsMultiplierRef = nullptr;
    FloatVariable* matchCoinsAmountRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("coinsAmountRef", coinsAmountRef);
        links.Need("coinsMultiplierRef", coinsMultiplierRef);
        links.Need("matchCoinsAmountRef", matchCoinsAmountRef);
    }
    double matchCoinsAmount = 0;
    // An online match: only this machine's side earns here; the other earns on its own
    // machine. None: every side's coins are this device's.
    std::optional<Side> onlyEarner;

    // The stored balance; readable without a bank in the scene.
    static double StoredAmount();
    // Adds to the stored balance only (a crate broken with no bank in the scene).
    static void AddToStored(double howmuch);
    // Pays `price` from the stored balance and stores the other changes in the same write, so
    // a purchase killed half-way never takes the coins without its goods or gives them free.
    // No check of its own: callers ask CanAffordStored first.
    static void PayWith(double price, std::vector<eng::Settings::Change> alongside);
    static bool CanAffordStored(double price) { return price <= StoredAmount(); }
    // A stored balance that is negative, not a number or absurdly large (only an edited or
    // damaged file holds one) is set back within reach, with a warning.
    static constexpr double kMostCoins = 1e9;
    static void ClampStored();

    double Amount() const { return StoredAmount(); }
    bool CanAfford(double price) const { return price <= Amount(); }
    // No check of its own: callers ask CanAfford first.
    void Spend(double price);
    // Counts towards this match's coins as well.
    void Earn(double howmuch);
    void Gift(double howmuch);

  protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

  private:
    static void Store(double amount);
};

}  // namespace cd
