/*
 * Puts the shared widgets together as child entities carrying UI components. Rect and Fill make
 * the entity and its rectangle, Face, Image and Label give it something to show, and Button and
 * IconButton stack these and finish with FocusFrame. The parts depend on one another through the
 * entity: a button's face, its UIButton and its UIFocusable sit on the same one, so a caller can
 * reach the others from the UIButton it gets back. Pointer handling is decided by the choice
 * between Face and Image.
 */
#include "content/screens/kit/widgets.h"

#include "content/art/art.h"
#include "localisation/text_localiser_ui.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/graphics/ui/ui_rect.h"

namespace cd::Kit {

eng::Canvas& ScreenCanvas(eng::Entity& root, int order) {
    auto& canvas = root.AddComponent<eng::Canvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.scaleMode = eng::Canvas::ScaleMode::Expand;
    canvas.sortOrder = order;
    return canvas;
}

// Both anchors are the same point, so the rectangle does not stretch with its parent and its size
// is exactly `place.size`.
eng::Entity& Rect(eng::Entity& parent, std::string_view name, const Place& place) {
    eng::Entity& e = parent.AddChild(std::string(name));
    auto& r = e.AddComponent<eng::UIRect>();
    r.SetAnchors(place.anchor, place.anchor);
    r.pivot = place.pivot;
    r.anchoredPosition = place.at;
    r.sizeDelta = place.size;
    return e;
}

eng::Entity& Fill(eng::Entity& parent, std::string_view name, eng::Vec2 min, eng::Vec2 max) {
    eng::Entity& e = parent.AddChild(std::string(name));
    e.AddComponent<eng::UIRect>().Stretch(min, max);
    return e;
}

// Built through Face, then taken out of pointer hits, so a picture laid over a button does not
// swallow its clicks.
eng::UIImage& Image(eng::Entity& e, const eng::Sprite* sprite, eng::Color color) {
    auto& image = Face(e, sprite, color);
    image.raycastTarget = false;
    return image;
}

eng::UIImage& Face(eng::Entity& e, const eng::Sprite* sprite, eng::Color color) {
    auto& image = e.AddComponent<eng::UIImage>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

eng::UILabel& Label(eng::Entity& e, const TextLook& look, std::string text) {
    auto& label = e.AddComponent<eng::UILabel>();
    label.style.sizePx = look.size;
    label.style.bold = true;
    label.style.color = look.color;
    label.style.align = look.align;
    label.style.wrap = look.wrap;
    label.style.outline = look.outline;
    label.style.outlinePx = look.outlinePx;
    label.text = std::move(text);
    return label;
}

// The label starts out with the fallback, and the localiser holding the key goes on the same
// entity as the label.
eng::UILabel& LocalisedLabel(eng::Entity& e, const TextLook& look, std::string key,
                             std::string fallback) {
    auto& label = Label(e, look, std::move(fallback));
    e.AddComponent<TextLocaliserUI>().key = std::move(key);
    return label;
}

// The hint's bottom centre is pinned 2 units above the button's top centre, so a taller `size`
// grows upwards, away from the button.
void KeyHint(eng::Entity& button, std::string_view key, eng::Vec2 size, float textSize) {
    if (key.empty()) return;
    Label(
        Rect(button, "Key", {.anchor = {0.5f, 1}, .pivot = {0.5f, 0}, .at = {0, 2}, .size = size}),
        {.size = textSize, .outline = Palette::kOutline}, std::string(key));
}

// Negative insets push the frame outwards: a 220x72 button gets a 234x86 frame. It is an Image, so
// the overhang takes no pointer hits. Call it once per widget, since each call adds another frame
// and UIFocusable.
void FocusFrame(eng::Entity& widget) {
    eng::Entity& e = Fill(widget, "FocusFrame", {-7, -7}, {-7, -7});
    auto& frame = Image(e, Art::Sprite("focus_frame"));
    frame.type = eng::UIImage::Type::Sliced;
    frame.pixelsPerUnitMultiplier = 2.5f;
    widget.AddComponent<eng::UIFocusable>().frame = &frame;
}

eng::UIButton& Button(eng::Entity& parent, std::string_view name, const Place& place,
                      eng::Color colour, const TextLook& caption, std::string key,
                      std::string fallback) {
    eng::Entity& e = Rect(parent, name, place);
    Face(e, nullptr, colour);
    auto& button = e.AddComponent<eng::UIButton>();
    LocalisedLabel(Fill(e, "Caption"), caption, std::move(key), std::move(fallback));
    FocusFrame(e);
    return button;
}

eng::UIButton& IconButton(eng::Entity& parent, std::string_view name, const Place& place,
                          const eng::Sprite* icon, eng::Color colour) {
    eng::Entity& e = Rect(parent, name, place);
    Face(e, icon, colour);
    auto& button = e.AddComponent<eng::UIButton>();
    FocusFrame(e);
    return button;
}

}  // namespace cd::Kit
