/*
 * Draws a bar from two rectangles. Visibility lives in the active state of contentTr, so showing,
 * hiding and drawing need no separate flag.
 */
#include "core/reloading_indicator.h"

namespace cd {

void ReloadingIndicator::OnCreate() {
    Hide();
}

void ReloadingIndicator::Show() {
    if (contentTr) contentTr->SetActive(true);
}

void ReloadingIndicator::Hide() {
    if (contentTr) contentTr->SetActive(false);
}

bool ReloadingIndicator::IsShown() const {
    return contentTr && contentTr->ActiveInHierarchy();
}

void ReloadingIndicator::Collect(eng::DrawList& list) const {
    if (!IsShown()) return;
    eng::Vec2 c = contentTr->Position();
    auto rect = [&](eng::Vec2 center, eng::Vec2 size, eng::Color color, int order) {
        eng::DrawCommand d;
        d.kind = eng::DrawCommand::Kind::Rect;
        d.layer = 50;
        d.order = order;
        d.transform = eng::Affine{size.x, 0, 0, size.y, center.x, center.y};
        d.color = color;
        list.Add(std::move(d));
    };
    // The back is 0.06 larger each way, which leaves a 0.03 border around a full bar.
    rect(c, barSize + eng::Vec2{0.06f, 0.06f}, backColor, 0);
    float f = eng::Mathf::Clamp01(barFill);
    // Moving the centre left by half the missing width pins the left edge: at width 0.8 and fill
    // 0.5 the bar is 0.4 wide, centred 0.2 left of c.
    rect({c.x - barSize.x * (1 - f) / 2, c.y}, {barSize.x * f, barSize.y}, barColor, 1);
}

}  // namespace cd
