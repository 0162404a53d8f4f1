#pragma once
// A number of coins as the adverts' texts write it: plain, with no trailing zeros (10, 2.5).
#include <cstdio>
#include <string>

namespace cd {

inline std::string CoinText(double coins) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", coins);
    return text;
}

}  // namespace cd
