#include "perks/perk_base.h"

#include "platform/settings.h"

namespace cd {

int PerkBase::Amount() const {
    return eng::Settings::Instance().GetInt(amountKey(), 0);
}

void PerkBase::SetAmount(int amount) const {
    eng::Settings::Instance().SetInt(amountKey(), amount);
}

}  // namespace cd
