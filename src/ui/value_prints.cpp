/*
 * Copies shared values into HUD widgets every frame; a print whose widget or value is not linked
 * does nothing.
 */
#include "ui/value_prints.h"

#include <string>

#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "ui/plain_number.h"

namespace cd {

void CratesDestroyedPackPrint::OnFrame() {
    if (barImg && cratesPackProgressRef) barImg->fillAmount = cratesPackProgressRef->value;
}

void CoinsAmountPrint::OnFrame() {
    if (amountText && amountRef) amountText->text = PlainNumber(amountRef->value);
}

void ScorePrinter::OnFrame() {
    // The score is an integer, so it needs no PlainNumber.
    if (text && scoreRef) text->text = std::to_string(scoreRef->value);
}

}  // namespace cd
