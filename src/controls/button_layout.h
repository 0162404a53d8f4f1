#pragma once
// Keeps an on-screen button where a finger can reach it: fully inside its parent's area (the
// screen) and never smaller than a fingertip. Stored layouts are offsets from the button's
// own anchor (its corner of the screen) in canvas units; the canvas always holds at least the
// reference area, so a layout made in one window shape is brought inside another as it is
// shown, and the stored values stay as the player left them.
#include <cstdint>

#include "controls/customized_input_button_data.h"
#include "platform/graphics/ui/ui_rect.h"

namespace cd {

struct ButtonLayout {
    eng::Vec2 position;
    eng::Vec2 size;
    bool operator==(const ButtonLayout&) const = default;
};

// About 7 mm at the display's density, or 48 pixels when the display does not say, in the
// canvas units of a canvas drawn at `pixelsPerUnit`.
float MinimumTouchSize(float pixelsPerUnit);

// The nearest layout to `wanted` that the button `rect` can take and still be touched; a
// value that is not a number at all falls back to `fallback`'s.
ButtonLayout Reachable(const eng::UIRect& rect, ButtonLayout wanted, ButtonLayout fallback);

// The rectangle's layout as it is now.
ButtonLayout LayoutOf(const eng::UIRect& rect);
void Apply(eng::UIRect& rect, ButtonLayout layout);

// Shows a button at its stored layout, brought into reach, with one warning each time the
// stored layout itself cannot be shown as it is. The store is read again only once it has
// changed, so following it every frame costs little.
class StoredLayoutView {
  public:
    void Show(eng::UIRect& rect, const CustomizedInputButtonData& data);
    // Shows the stored layout only once one has been stored.
    void Follow(eng::UIRect& rect, const CustomizedInputButtonData& data);

  private:
    struct Stored {
        bool custom = false;
        ButtonLayout layout, authored;
    };
    const Stored& Read(const CustomizedInputButtonData& data);
    // All that the layout shown depends on besides the store.
    struct Surroundings {
        int screenWidth = 0, screenHeight = 0;
        float pixelsPerInch = 0;
        eng::Rect area;  // the parent's
        eng::Vec2 pivot, anchor;
        bool operator==(const Surroundings&) const = default;
    };

    ButtonLayout warnedFor_{{-1e30f, -1e30f}, {-1e30f, -1e30f}};
    const CustomizedInputButtonData* readFrom_ = nullptr;
    std::uint64_t readAt_ = 0;  // the store's revision when read
    Stored read_;
    // What was shown last, and from what: shown again only once something has moved.
    std::uint64_t shownFor_ = 0;
    Surroundings shownIn_;
    ButtonLayout shown_{{-1e30f, -1e30f}, {-1e30f, -1e30f}};
};

}  // namespace cd
