#pragma once
// The stored coin balance and the coins earned in this match scene. Every change is written
// to stored settings at once, so coins survive a crash or a kill of the process.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/handle.h"

namespace cd {

class CoinsBank : public eng::Component {
  public:
    static constexpr const char* amountKey = "coins-amount";
    // A new player starts with this many coins.
    static constexpr float kStartAmount = 12;

    // The bank most recently created.
    static inline eng::Handle<CoinsBank> Instance;

    FloatVariable* coinsAmountRef = nullptr;
    FloatVariable* coinsMultiplierRef = nullptr;
    FloatVariable* matchCoinsAmountRef = nullptr;
    float matchCoinsAmount = 0;

    // The stored balance; readable without a bank in the scene.
    static float StoredAmount();

    float Amount() const { return StoredAmount(); }
    bool CanAfford(float price) const { return price <= Amount(); }
    // No check of its own: callers ask CanAfford first.
    void Spend(float price);
    // Counts towards this match's coins as well.
    void Earn(float howmuch);
    void Gift(float howmuch);

  protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

  private:
    static void Store(float amount);
};

}  // namespace cd
