#pragma once
// The builders every screen lays out its widgets with: rectangles, pictures, labels, buttons
// and the screen's canvas, in the game's palette and type.
//   eng::Entity& box = Kit::Rect(panel, "Coins", {.anchor = {0.5f, 1}, .at = {0, -12}});
//   Kit::Image(box, nullptr, Palette::kOutline.WithAlpha(0.8f));
#include <string>
#include <string_view>

#include "content/art/palette.h"
#include "platform/entity.h"
#include "platform/graphics/image.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"

namespace cd::Kit {

// A rectangle pinned to one point of its parent (`anchor`, 0..1 each way): its own `pivot`
// sits `at` canvas units from there.
struct Place {
    eng::Vec2 anchor{0.5f, 0.5f};
    eng::Vec2 pivot{0.5f, 0.5f};
    eng::Vec2 at{};
    eng::Vec2 size{100, 100};
};

// The root of a screen: laid out for 1280x720 and expanded to any window shape, so nothing
// laid out for the reference area overlaps.
eng::Canvas& ScreenCanvas(eng::Entity& root, int order);

eng::Entity& Rect(eng::Entity& parent, std::string_view name, const Place& place);
// A child filling its parent, inset by `min` (left, bottom) and `max` (right, top).
eng::Entity& Fill(eng::Entity& parent, std::string_view name, eng::Vec2 min = {},
                  eng::Vec2 max = {});

// A picture, or a block of colour without one, that pointers pass through.
eng::UIImage& Image(eng::Entity& e, const eng::Sprite* sprite,
                    eng::Color color = eng::Color::White());
// The same, catching pointers: the hit area of a button, or a screen that keeps touches off
// whatever is under it.
eng::UIImage& Face(eng::Entity& e, const eng::Sprite* sprite,
                   eng::Color color = eng::Color::White());

// The game's type is bold; outlines are off unless given a colour.
struct TextLook {
    float size = 24;
    eng::Color color = Palette::kText;
    eng::TextStyle::Align align = eng::TextStyle::Align::Center;
    eng::Color outline = eng::Color::Clear();
    float outlinePx = 3;
    bool wrap = false;
};
eng::UILabel& Label(eng::Entity& e, const TextLook& look, std::string text = {});
// A label showing the text of `key` in the player's language (`fallback` until it is found).
eng::UILabel& LocalisedLabel(eng::Entity& e, const TextLook& look, std::string key,
                             std::string fallback = {});

// The key that drives an on-screen button, in small type just above it; nothing for a button
// that no key drives.
void KeyHint(eng::Entity& button, std::string_view key, eng::Vec2 size, float textSize);

// A menu button: a face of `colour` with a localised caption, clicked by the pointer or, once
// focused (UIFocusable on its entity, with a white frame while focused), by Enter, Space and
// the pad's south button.
eng::UIButton& Button(eng::Entity& parent, std::string_view name, const Place& place,
                      eng::Color colour, const TextLook& caption, std::string key,
                      std::string fallback);

// Makes a widget focusable, with a white frame round it while it holds the focus, so the
// keyboard's and the pad's place always shows.
void FocusFrame(eng::Entity& widget);

// A button that is a picture only (an arrow, a switch): focusable like a menu button.
eng::UIButton& IconButton(eng::Entity& parent, std::string_view name, const Place& place,
                          const eng::Sprite* icon, eng::Color colour = eng::Color::White());

}  // namespace cd::Kit
