#pragma once
// Where the game window opens and how small it may get, free of SDL so the rules are tested
// headless: a phone held sideways, grown for a dense screen and fitted inside the usable area
// (the desktop less its panels); or the size and place the player left it at, kept only where
// it still fits on a screen that is there.
#include <optional>
#include <vector>

namespace eng {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

struct WindowPlaceInput {
    // Each screen's usable area, the first being the primary one; in window units.
    std::vector<WindowRect> usable{};
    // Window units per 96-dpi unit on the primary screen (2 on a dense screen that the system
    // does not scale itself), 1 when unknown.
    float density = 1;
    // What the player left: a size, and a place when one was stored.
    std::optional<WindowRect> stored{};
    bool storedPlace = false;
};

struct WindowPlace {
    WindowRect rect;
    bool centred = true;  // rect.x and rect.y are to be ignored: centre on the primary screen
    int minWidth = 0, minHeight = 0;
};

inline constexpr int kWindowWidth = 1280, kWindowHeight = 720;
// The smallest window whose HUD and menus still read, before the density.
inline constexpr int kMinWindowWidth = 640, kMinWindowHeight = 360;

WindowPlace PlaceWindow(const WindowPlaceInput& in);

}  // namespace eng
