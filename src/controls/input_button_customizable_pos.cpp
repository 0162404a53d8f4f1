/*
 * Ties a button's rect to its stored layout: creation records the authored layout if none is
 * stored, then shows the stored one, and each frame follows later edits.
 */
#include "controls/input_button_customizable_pos.h"

namespace cd {

void RecordAuthoredLayoutIfNew(CustomizedInputButtonData& data, const eng::UIRect& rect) {
    if (!data.IsCustom()) data.RecordFirstLayout(rect.anchoredPosition, rect.sizeDelta);
}

void InputButtonCustomizablePos::OnCreate() {
    rect = GetComponent<eng::UIRect>();
    if (!rect || !dataRef) return;
    // Must precede Show, which may change the rect; recording afterwards could store an already
    // adjusted layout as the authored one.
    RecordAuthoredLayoutIfNew(*dataRef, *rect);
    view_.Show(*rect, *dataRef);
}

void InputButtonCustomizablePos::OnFrame() {
    if (rect && dataRef) view_.Follow(*rect, *dataRef);
}

}  // namespace cd
