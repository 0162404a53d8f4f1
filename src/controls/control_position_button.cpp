#include "controls/control_position_button.h"

#include "controls/input_button_customizable_pos.h"
#include "platform/time.h"

namespace cd {

namespace {

float DragFactor() {
    return ControlPositionButton::kDragSpeed * eng::Time::unscaledDeltaTime;
}

}  // namespace

void ControlPositionButton::OnCreate() {
    rect = GetComponent<eng::UIRect>();
}

void ControlPositionButton::OnEnable() {
    if (positionTrigger)
        Listen(positionTrigger->dragEvent,
               [this](const eng::PointerEventData& d) { ON_DRAG_POSITION(d); });
    if (sizeTrigger)
        Listen(sizeTrigger->dragEvent, [this](const eng::PointerEventData& d) { ON_DRAG_SIZE(d); });
    if (resetClickEvent) Listen(*resetClickEvent, [this] { onResetClick(); });
}

// Opened before any match has recorded this button, the handle records its own authored
// layout first: a drag or a reset then never loses it.
void ControlPositionButton::OnStart() {
    if (!dataRef || !rect) return;  // the missing link is logged
    RecordAuthoredLayoutIfNew(*dataRef, *rect);
    view_.Show(*rect, *dataRef);
}

void ControlPositionButton::ON_DRAG_POSITION(const eng::PointerEventData& data) {
    if (!dataRef || !rect) return;
    Place({rect->anchoredPosition + data.DeltaUp() * DragFactor(), rect->sizeDelta});
}

void ControlPositionButton::ON_DRAG_SIZE(const eng::PointerEventData& data) {
    if (!dataRef || !rect) return;
    Place({rect->anchoredPosition, rect->sizeDelta + data.DeltaUp() * DragFactor()});
}

void ControlPositionButton::Place(ButtonLayout wanted) {
    const ButtonLayout before = LayoutOf(*rect);
    const ButtonLayout placed = Reachable(*rect, wanted, before);
    Apply(*rect, placed);
    // A size grown at an edge pushes the handle inward, so the position may change too.
    if (placed.position != before.position) dataRef->CustomizePosition(placed.position);
    if (placed.size != before.size) dataRef->CustomizeSize(placed.size);
}

void ControlPositionButton::onResetClick() {
    if (!dataRef || !rect) return;
    const ButtonLayout authored{dataRef->ogPosition(), dataRef->ogSize()};
    Apply(*rect, Reachable(*rect, authored, authored));
    dataRef->Reset();
}

}  // namespace cd
