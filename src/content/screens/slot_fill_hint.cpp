/*
 * Remembers the newest fighter of its side and, each frame, shows at most one of two hints with
 * the number of crates left.
 */
#include "content/screens/slot_fill_hint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/fighter.h"
#include "core/variables.h"
#include "platform/entity.h"
#include "platform/graphics/ui/ui_label.h"
#include "supershots/supershot_variable.h"

namespace cd::content {

int SlotFillHint::CratesLeft(float needed, float progress01) {
    const float left = needed * (1 - std::clamp(progress01, 0.0f, 1.0f));
    // The small subtraction absorbs float error: 3.0000002 crates left stay 3 and do not become 4.
    return std::max(1, static_cast<int>(std::ceil(left - 1e-3f)));
}

// A later fighter of the same side replaces the earlier one.
void SlotFillHint::OnEnable() {
    Listen(Fighter::fighterCreatedEvent(), [this](Side s, Fighter* f) {
        if (s == side) fighter_ = f;
    });
}

void SlotFillHint::OnFrame() {
    const Fighter* f = fighter_.Get();
    const bool useEmpty = current && current->Empty();
    // Tested only when the current slot is filled, so the two hints never show together.
    const bool switchEmpty = !useEmpty && stashed && stashed->Empty();
    useHintTr->SetActive(f && useEmpty);
    switchHintTr->SetActive(f && switchEmpty);
    if (!f || !(useEmpty || switchEmpty)) return;
    const float progress = packProgressRef ? packProgressRef->value : 0;
    const std::string text =
        "\u00d7" + std::to_string(CratesLeft(f->Stats().cratesAmountData.Value, progress));
    (useEmpty ? useHintText : switchHintText)->text = text;
}

}  // namespace cd::content
