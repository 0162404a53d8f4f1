/*
 * Shows an arrow over a fighter who has risen past the HUD panels. Fighter events set and clear
 * fighter_ for this side, and each late frame measures the head in canvas units to place, show or
 * hide the arrow.
 */
#include "content/screens/off_view_marker.h"

#include <algorithm>

#include "core/fighter.h"
#include "platform/entity.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/scene.h"

namespace cd::content {

void OffViewMarker::OnCreate() {
    if (arrowTr) arrowTr->SetActive(false);
}

void OffViewMarker::OnEnable() {
    Listen(Fighter::fighterCreatedEvent(), [this](Side s, Fighter* f) {
        if (s == side) fighter_ = f;
    });
    Listen(Fighter::fighterDiedEvent(), [this](Side s) {
        if (s == side) fighter_ = nullptr;
    });
}

void OffViewMarker::OnLateFrame() {
    if (!arrowTr) return;
    const Fighter* f = fighter_.Get();
    const eng::Camera* cam = eng::Camera::Main(scene());
    const auto* canvas = entity().GetComponentInParent<eng::Canvas>();
    if (!f || !cam || !canvas) return arrowTr->SetActive(false);
    const eng::Vec2 head = canvas->ScreenToCanvas(
        cam->WorldToScreen(f->entity().Position() + eng::Vec2{0, headHeight}));
    const eng::Vec2 size = canvas->Size();
    // Canvas y grows upwards: a canvas 720 high gives 720 - 106 = 614.
    const float line = size.y - lineFromTop;
    arrowTr->SetActive(head.y > line);
    if (auto* r = arrowTr->GetComponent<eng::UIRect>()) {
        // A 40-wide arrow on a canvas 1280 wide keeps its x within 20 and 1260.
        const float halfWidth = r->sizeDelta.x / 2;
        r->anchoredPosition = {std::clamp(head.x, halfWidth, size.x - halfWidth), line};
    }
}

}  // namespace cd::content
