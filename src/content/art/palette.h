#pragma once
// The game's one palette: saturated, high-contrast colours on a dark navy outline, so a
// fighter reads at a glance on a phone held at arm's length. Code names a colour here; the
// sprite files under assets/art/ key into the same colours by symbol.
#include "platform/math.h"

namespace cd::Palette {

inline constexpr eng::Color kOutline = eng::Color::Hex(0x1a1c2c);  // deep navy
inline constexpr eng::Color kWhite = eng::Color::Hex(0xf4f4f4);
inline constexpr eng::Color kLightGrey = eng::Color::Hex(0x94b0c2);
inline constexpr eng::Color kSlate = eng::Color::Hex(0x566c86);
inline constexpr eng::Color kLeft = eng::Color::Hex(0xe43b44);  // red: the left side
inline constexpr eng::Color kDarkRed = eng::Color::Hex(0xa22633);
inline constexpr eng::Color kRight = eng::Color::Hex(0x3b5dc9);  // blue: the right side
inline constexpr eng::Color kDarkBlue = eng::Color::Hex(0x29366f);
inline constexpr eng::Color kCyan = eng::Color::Hex(0x41a6f6);
inline constexpr eng::Color kGold = eng::Color::Hex(0xffcd75);
inline constexpr eng::Color kOrange = eng::Color::Hex(0xf77622);
inline constexpr eng::Color kWood = eng::Color::Hex(0xb86f50);
inline constexpr eng::Color kDarkWood = eng::Color::Hex(0x733e39);
inline constexpr eng::Color kGrass = eng::Color::Hex(0x38b764);
inline constexpr eng::Color kDeepGreen = eng::Color::Hex(0x257179);
inline constexpr eng::Color kSkin = eng::Color::Hex(0xffccaa);
inline constexpr eng::Color kPink = eng::Color::Hex(0xff77a8);
inline constexpr eng::Color kLime = eng::Color::Hex(0xa7f070);
inline constexpr eng::Color kSkyTop = eng::Color::Hex(0x3b8fe0);
inline constexpr eng::Color kSkyBottom = eng::Color::Hex(0xbfe9ff);
inline constexpr eng::Color kFarHills = eng::Color::Hex(0x73c48f);
// The thrown crates: warmer wood than the ledges, so a crate never reads as a platform.
inline constexpr eng::Color kCrateOutline = eng::Color::Hex(0x3b2418);
inline constexpr eng::Color kCrateLight = eng::Color::Hex(0xd9a066);
inline constexpr eng::Color kCrateWood = eng::Color::Hex(0xb0743c);
inline constexpr eng::Color kCrateDark = eng::Color::Hex(0x7a4a26);
inline constexpr eng::Color kCoinMark = eng::Color::Hex(0xffcc33);
inline constexpr eng::Color kCoinMarkLight = eng::Color::Hex(0xfff1a8);
inline constexpr eng::Color kHealthMark = eng::Color::Hex(0xff004d);
inline constexpr eng::Color kHealthMarkLight = eng::Color::Hex(0xff9fb8);

inline constexpr eng::Color kText = kWhite;
// What a shadow is drawn in: the outline's blue. Shadow pieces are drawn solid into the
// shadow layer, which is shown see-through once, so overlapping pieces never darken twice.
inline constexpr eng::Color kShadow{0.05f, 0.05f, 0.2f, 1};
inline constexpr float kShadowOpacity = 0.35f;

struct Key {
    char symbol;
    eng::Color color;
};
// The symbols of the sprite files; '.' is transparent.
inline constexpr Key kKeys[] = {
    {'k', kOutline},      {'w', kWhite},
    {'l', kLightGrey},    {'d', kSlate},
    {'r', kLeft},         {'R', kDarkRed},
    {'b', kRight},        {'B', kDarkBlue},
    {'c', kCyan},         {'y', kGold},
    {'o', kOrange},       {'n', kWood},
    {'N', kDarkWood},     {'g', kGrass},
    {'G', kDeepGreen},    {'s', kSkin},
    {'p', kPink},         {'v', kLime},
    {'K', kCrateOutline}, {'W', kCrateLight},
    {'O', kCrateWood},    {'D', kCrateDark},
    {'Y', kCoinMark},     {'L', kCoinMarkLight},
    {'P', kHealthMark},   {'Q', kHealthMarkLight},
};

}  // namespace cd::Palette
