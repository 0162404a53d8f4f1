/*
 * Queues colours for one frame number; every entry point runs Expire first, which empties the
 * queue once Time::frameCount has changed.
 */
#include "platform/graphics/screen_overlay.h"

#include "platform/time.h"

namespace eng::ScreenOverlay {
namespace {
std::vector<Color> pending;
long frame = -1;

void Expire() {
    if (frame != Time::frameCount) {
        pending.clear();
        frame = Time::frameCount;
    }
}
}  // namespace

void Draw(Color color) {
    Expire();
    if (color.a > 0) pending.push_back(color);
}

std::vector<Color> TakeFrame() {
    Expire();
    std::vector<Color> out;
    // Leaves the queue empty, so colours are handed over once.
    out.swap(pending);
    return out;
}

const std::vector<Color>& Pending() {
    Expire();
    return pending;
}

}  // namespace eng::ScreenOverlay
