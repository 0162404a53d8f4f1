#pragma once
// The game's one palette: saturated, high-contrast colours on a dark navy outline, so a
// fighter reads at a glance on a phone held at arm's length. Every sprite grid keys into it.
#include <cstdint>

#include "platform/math.h"

namespace cd::Palette {

struct Key {
    char symbol;
    std::uint32_t rgb;
};
// '.' is transparent. Grids use exactly these symbols.
inline constexpr Key kKeys[] = {
    {'k', 0x1a1c2c},  // outline, deep navy
    {'w', 0xf4f4f4},  // white
    {'l', 0x94b0c2},  // light grey
    {'d', 0x566c86},  // slate
    {'r', 0xe43b44},  // red: the left side
    {'R', 0xa22633},  // dark red
    {'b', 0x3b5dc9},  // blue: the right side
    {'B', 0x29366f},  // dark blue
    {'c', 0x41a6f6},  // sky cyan
    {'y', 0xffcd75},  // gold
    {'o', 0xf77622},  // orange
    {'n', 0xb86f50},  // wood
    {'N', 0x733e39},  // dark wood
    {'g', 0x38b764},  // grass
    {'G', 0x257179},  // deep green
    {'s', 0xffccaa},  // skin
    {'p', 0xff77a8},  // pink
    {'v', 0xa7f070},  // lime
};

inline constexpr eng::Color kOutline = eng::Color::Hex(0x1a1c2c);
inline constexpr eng::Color kSkyTop = eng::Color::Hex(0x3b8fe0);
inline constexpr eng::Color kSkyBottom = eng::Color::Hex(0xbfe9ff);
inline constexpr eng::Color kLeft = eng::Color::Hex(0xe43b44);
inline constexpr eng::Color kRight = eng::Color::Hex(0x3b5dc9);
inline constexpr eng::Color kGold = eng::Color::Hex(0xffcd75);
inline constexpr eng::Color kText = eng::Color::Hex(0xf4f4f4);

}  // namespace cd::Palette
