#pragma once
// The size of the drawable window in pixels, kept up to date by the backend. Headless runs
// keep the default (or what a test sets), so layout and cameras behave the same.
namespace eng {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpiScale = 1;  // drawable pixels per window point (HiDPI)
    // Drawable pixels per inch of the display; 0 when the display does not say (headless).
    static inline float pixelsPerInch = 0;
    // Whether the device has a touch screen (a phone, a tablet, a touch laptop).
    static inline bool hasTouchScreen = false;
    static float Aspect() { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};

}  // namespace eng
