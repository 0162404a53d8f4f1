#include "ui/plain_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace cd {

namespace {
// The shortest fixed-point text of a value; the HUD formats numbers every frame, so no printf.
std::string Fixed(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc{}) return "0";
    std::string text(buf, end);
    return text == "-0" ? "0" : text;
}
}  // namespace

std::string PlainNumber(float value) {
    if (!std::isfinite(value)) return "0";
    if (value == std::trunc(value)) return Fixed(static_cast<double>(value));
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc{}) return "0";
    return std::string(buf, end);
}

std::string WholeNumber(float value) {
    if (!std::isfinite(value)) return "0";
    // Halves round away from zero, as the HUD shows them.
    return Fixed(std::round(static_cast<double>(value)));
}

}  // namespace cd
