/*
 * Fits button layouts into their parent's area at a size a finger can hit, and keeps a button
 * showing its stored layout. Follow goes on to Show only for a customized button; Show reads the
 * store, passes the result through Reachable and applies it to the rectangle. One cache spares
 * rereading an unchanged store, another spares laying out again when nothing has moved. The
 * corrected layout goes only to the rectangle, never back to the store.
 */
#include "controls/button_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/entity.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace cd {

namespace {

constexpr float kFingertipMillimetres = 7;
constexpr float kMillimetresPerInch = 25.4f;
constexpr float kFallbackPixels = 48;

// Infinities fall back as well as NaN, which std::clamp would let through.
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

// The offsets at which a span of `size` around `pivot` stays inside 0..extent, measured from
// the anchor point at `anchor` of the extent.
float Inside(float offset, float size, float pivot, float anchor, float extent) {
    // For a size of 100, pivot 0.5 and anchor 1 in an extent of 1280, the offset may run from
    // -1230 to -50. If the span is larger than the extent, low passes high, and the max below pins
    // the offset to low.
    const float low = pivot * size - anchor * extent;
    const float high = extent - anchor * extent - (1 - pivot) * size;
    return std::clamp(offset, low, std::max(low, high));
}

std::string Text(ButtonLayout l) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g) size %g x %g", l.position.x, l.position.y, l.size.x,
                  l.size.y);
    return text;
}

}  // namespace

float MinimumTouchSize(float pixelsPerUnit) {
    const float pixels =
        eng::Screen::pixelsPerInch > 0
            ? eng::Screen::pixelsPerInch * kFingertipMillimetres / kMillimetresPerInch
            : kFallbackPixels;
    // At 160 pixels per inch a fingertip is about 44 pixels, or 22 units at a scale of 2. The
    // floor avoids dividing by zero.
    return pixels / std::max(pixelsPerUnit, 1e-3f);
}

ButtonLayout Reachable(const eng::UIRect& rect, ButtonLayout wanted, ButtonLayout fallback) {
    const eng::Entity* parent = rect.entity().parent();
    const eng::Rect area = parent ? eng::ui::NodeOf(*parent).rect : eng::Rect{};
    const eng::Canvas* canvas = rect.canvas();
    // Capped by the parent's area, so a small parent never asks for a button larger than itself.
    const float least =
        std::min({MinimumTouchSize(canvas ? canvas->ScaleFactor() : 1.0f), area.w, area.h});
    ButtonLayout out;
    out.size.x = std::clamp(Finite(wanted.size.x, fallback.size.x), least, std::max(least, area.w));
    out.size.y = std::clamp(Finite(wanted.size.y, fallback.size.y), least, std::max(least, area.h));
    // The size has to be settled first, since the range of positions depends on it.
    out.position.x = Inside(Finite(wanted.position.x, fallback.position.x), out.size.x,
                            rect.pivot.x, rect.anchorMin.x, area.w);
    out.position.y = Inside(Finite(wanted.position.y, fallback.position.y), out.size.y,
                            rect.pivot.y, rect.anchorMin.y, area.h);
    return out;
}

ButtonLayout LayoutOf(const eng::UIRect& rect) {
    return {rect.anchoredPosition, rect.sizeDelta};
}

void Apply(eng::UIRect& rect, ButtonLayout layout) {
    rect.anchoredPosition = layout.position;
    rect.sizeDelta = layout.size;
}

const StoredLayoutView::Stored& StoredLayoutView::Read(const CustomizedInputButtonData& data) {
    const std::uint64_t revision = eng::Settings::Instance().Revision();
    // The first call always reads, because readFrom_ starts null.
    if (readFrom_ == &data && readAt_ == revision) return read_;
    readFrom_ = &data, readAt_ = revision;
    read_ = {data.IsCustom(), {data.position(), data.size()}, {data.ogPosition(), data.ogSize()}};
    return read_;
}

void StoredLayoutView::Follow(eng::UIRect& rect, const CustomizedInputButtonData& data) {
    if (Read(data).custom) Show(rect, data);
}

void StoredLayoutView::Show(eng::UIRect& rect, const CustomizedInputButtonData& data) {
    const Stored& read = Read(data);
    const eng::Entity* parent = rect.entity().parent();
    const Surroundings around{eng::Screen::width,
                              eng::Screen::height,
                              eng::Screen::pixelsPerInch,
                              parent ? eng::ui::NodeOf(*parent).rect : eng::Rect{},
                              rect.pivot,
                              rect.anchorMin};
    // The rectangle itself is compared too, so a button moved by other code is put back on the
    // next call.
    if (shownFor_ == readAt_ && around == shownIn_ && LayoutOf(rect) == shown_) return;
    const ButtonLayout& stored = read.layout;
    const ButtonLayout shown = Reachable(rect, stored, read.authored);
    Apply(rect, shown);
    shownFor_ = readAt_, shownIn_ = around, shown_ = shown;
    // Once per stored layout, not every frame: the window may simply be another shape now.
    if (shown != stored && !(stored == warnedFor_)) {
        warnedFor_ = stored;
        eng::Log::Warning("touch layout: \"" + data.key + "\" is stored at " + Text(stored) +
                          ", out of reach in this window; shown at " + Text(shown));
    }
}

}  // namespace cd
