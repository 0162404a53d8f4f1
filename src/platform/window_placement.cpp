#include "platform/window_placement.h"

#include <algorithm>

namespace eng {
namespace {

// The share of the usable area a new window takes at most: a little desktop shows around it.
constexpr float kDefaultShare = 0.9f;
// How much of a stored window's top edge (the title bar) must lie on a screen for the stored
// place to be kept: enough to grab and drag.
constexpr int kGrabWidth = 64, kGrabHeight = 24;

bool HoldsTitleBar(const WindowRect& screen, const WindowRect& window) {
    const int left = std::max(screen.x, window.x);
    const int right = std::min(screen.x + screen.w, window.x + window.w);
    const int top = window.y;
    return right - left >= kGrabWidth && top >= screen.y &&
           top + kGrabHeight <= screen.y + screen.h;
}

}  // namespace

WindowPlace PlaceWindow(const WindowPlaceInput& in) {
    const float density = std::max(in.density, 1.0f);
    const WindowRect screen = in.usable.empty() || in.usable[0].w <= 0 || in.usable[0].h <= 0
                                  ? WindowRect{0, 0, 0, 0}
                                  : in.usable[0];
    WindowPlace out;
    out.minWidth = static_cast<int>(kMinWindowWidth * density);
    out.minHeight = static_cast<int>(kMinWindowHeight * density);
    if (screen.w > 0) {
        // A minimum past the screen would push the window off it.
        out.minWidth = std::min(out.minWidth, screen.w);
        out.minHeight = std::min(out.minHeight, screen.h);
    }

    if (in.stored && in.stored->w > 0 && in.stored->h > 0) {
        const WindowRect& s = *in.stored;
        // The screen the window was on, if it is still there.
        const WindowRect* home = nullptr;
        if (in.storedPlace)
            for (const WindowRect& r : in.usable)
                if (!home && HoldsTitleBar(r, s)) home = &r;
        const WindowRect fit = home ? *home : screen;
        out.rect = s;
        out.centred = home == nullptr;
        if (fit.w > 0) {
            out.rect.w = std::min(s.w, fit.w);
            out.rect.h = std::min(s.h, fit.h);
        }
        out.rect.w = std::max(out.rect.w, out.minWidth);
        out.rect.h = std::max(out.rect.h, out.minHeight);
        return out;
    }

    float w = kWindowWidth * density, h = kWindowHeight * density;
    if (screen.w > 0) {
        const float k =
            std::min({1.0f, screen.w * kDefaultShare / w, screen.h * kDefaultShare / h});
        w *= k, h *= k;
    }
    out.rect.w = std::max(out.minWidth, static_cast<int>(w));
    out.rect.h = std::max(out.minHeight, static_cast<int>(h));
    return out;
}

}  // namespace eng
