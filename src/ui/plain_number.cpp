#include "ui/plain_number.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace cd {

std::string PlainNumber(float value) {
    if (!std::isfinite(value)) return "0";
    if (value == std::trunc(value)) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
        return buf;
    }
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc{}) return "0";
    return std::string(buf, end);
}

std::string WholeNumber(float value) {
    if (!std::isfinite(value)) return "0";
    char buf[48];
    // "%.0f" rounds halves to even; the HUD rounds them away from zero.
    std::snprintf(buf, sizeof buf, "%.0f", std::round(static_cast<double>(value)));
    if (std::string(buf) == "-0") return "0";
    return buf;
}

}  // namespace cd
