// Where the window opens: a new one fits the usable area and grows on a dense screen; a stored
// one comes back where it was while a screen is there to hold it.
#include "platform/window_placement.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

const WindowRect kLaptop{0, 0, 1366, 740};  // 1366x768 less a panel
const WindowRect kDense{0, 0, 3840, 2100};  // a 4K screen the system does not scale
const WindowRect kRightScreen{1366, 0, 1920, 1040};

TEST(WindowPlacementTest, ANewWindowFitsTheUsableAreaAndTheDensity) {
    struct Case {
        const char* what;
        std::vector<WindowRect> usable;
        float density;
        int w, h;
    };
    // The laptop row is bound by height: 90 % of 740 is 666, and 666 * 16 / 9 is 1184. On the
    // dense small screen the doubled 2560x1440 cannot fit, so 90 % of 1600x900 gives 1440x810.
    // With no screen to measure against, the plain 1280x720 is used.
    const std::vector<Case> cases = {
        {"room to spare", {{0, 0, 1920, 1040}}, 1, 1280, 720},
        {"a small laptop: 90 % of its height, the shape kept", {kLaptop}, 1, 1184, 666},
        {"a dense screen doubles it", {kDense}, 2, 2560, 1440},
        {"a dense small screen still fits", {{0, 0, 1600, 900}}, 2, 1440, 810},
        {"no screen known", {}, 1, 1280, 720},
    };
    for (const Case& c : cases) {
        const WindowPlace p = PlaceWindow({.usable = c.usable, .density = c.density});
        EXPECT_EQ(p.rect.w, c.w) << c.what;
        EXPECT_EQ(p.rect.h, c.h) << c.what;
        EXPECT_TRUE(p.centred) << c.what;
        // A minimum above the opening size would contradict the window just placed, so it must
        // hold on small screens too.
        EXPECT_LE(p.minWidth, p.rect.w) << c.what;
        EXPECT_LE(p.minHeight, p.rect.h) << c.what;
    }
}

TEST(WindowPlacementTest, TheMinimumGrowsWithDensityButNeverPassesTheScreen) {
    EXPECT_EQ(PlaceWindow({.usable = {kLaptop}}).minWidth, kMinWindowWidth);
    EXPECT_EQ(PlaceWindow({.usable = {kDense}, .density = 2}).minHeight, 2 * kMinWindowHeight);
    // On a screen this small the minimum is cut to the screen itself, 600x300, or the window could
    // not fit on it.
    const WindowPlace tiny = PlaceWindow({.usable = {{0, 0, 600, 300}}});
    EXPECT_EQ(tiny.minWidth, 600);
    EXPECT_EQ(tiny.minHeight, 300);
    EXPECT_LE(tiny.rect.w, 600);
}

TEST(WindowPlacementTest, AStoredWindowComesBackWhereAScreenHoldsIt) {
    struct Case {
        const char* what;
        WindowRect stored;
        bool place;
        WindowRect want;
        bool centred;
    };
    // The two screens lie side by side, covering x from 0 to 3286 (1366 + 1920). A window at 1500
    // is therefore on the second one, while 5000 is beyond both. At y = -40 the top edge is above
    // either screen, so the size is kept but the position given up.
    const std::vector<Case> cases = {
        {"as left", {100, 50, 1000, 600}, true, {100, 50, 1000, 600}, false},
        {"on the second screen", {1500, 100, 1200, 700}, true, {1500, 100, 1200, 700}, false},
        {"size only", {100, 50, 1000, 600}, false, {100, 50, 1000, 600}, true},
        {"its screen is gone: centred", {5000, 100, 800, 450}, true, {5000, 100, 800, 450}, true},
        {"title bar above the screen", {100, -40, 800, 450}, true, {100, -40, 800, 450}, true},
        {"larger than its screen: cut to it", {0, 0, 3000, 2000}, true, {0, 0, 1366, 740}, false},
        {"smaller than the minimum: grown",
         {10, 10, 200, 100},
         true,
         {10, 10, kMinWindowWidth, kMinWindowHeight},
         false},
    };
    for (const Case& c : cases) {
        const WindowPlace p = PlaceWindow(
            {.usable = {kLaptop, kRightScreen}, .stored = c.stored, .storedPlace = c.place});
        EXPECT_EQ(p.centred, c.centred) << c.what;
        EXPECT_EQ(p.rect.w, c.want.w) << c.what;
        EXPECT_EQ(p.rect.h, c.want.h) << c.what;
        // For a centred window x and y are not compared: those rows repeat the stored position in
        // `want` just to fill the rectangle.
        if (!c.centred) {
            EXPECT_EQ(p.rect, c.want) << c.what;
        }
    }
}

}  // namespace
}  // namespace eng
