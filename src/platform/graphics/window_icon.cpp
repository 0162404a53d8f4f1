#include "platform/graphics/window_icon.h"

#include <utility>

namespace eng {
namespace {
// Inside a function: registrations run during static start-up, in no set order.
std::function<Image()>& Maker() {
    static std::function<Image()> make;
    return make;
}
}  // namespace

WindowIcon::WindowIcon(std::function<Image()> make) {
    Maker() = std::move(make);
}

Image WindowIcon::Make() {
    return Maker() ? Maker()() : Image{};
}

}  // namespace eng
