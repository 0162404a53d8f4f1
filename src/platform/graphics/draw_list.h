#pragma once
// What to draw this frame, free of SDL. Components add commands during the collect pass; the
// backend sorts and executes them. Headless runs collect and inspect the same list, so what
// would be drawn is testable without a window.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/graphics/rich_text.h"
#include "platform/math.h"

namespace eng {

enum class Space : std::uint8_t {
    World,   // transformed by the camera
    Screen,  // UI: pixels from the top-left of the window
};

// What a language's text asks of the drawer, handed over as a value by the label that shows
// it, so the engine knows no languages. CJK fonts draw the shared ideographs in each region's
// own forms: the regional face is named by its family and its fontconfig language ("Noto Sans
// CJK KR", "ko"); with none (or none installed) the drawer's main face draws it. The names are
// views of text that outlives the label (the game's language table). A text with no script
// breaks at spaces and between Japanese phrases alike.
struct TextScript {
    std::string_view fontFamily = {};
    std::string_view fontLanguage = {};
    RichText::LineBreaking lineBreaking = RichText::LineBreaking::Phrases;
    bool operator==(const TextScript&) const = default;
};

struct TextStyle {
    float sizePx = 24;
    Color color = Color::White();
    enum class Align : std::uint8_t { Left, Center, Right } align = Align::Center;
    enum class VAlign : std::uint8_t { Top, Middle, Bottom } valign = VAlign::Middle;
    bool bold = false;
    bool wrap = true;
    Color outline = Color::Clear();  // alpha 0 = no outline
    float outlinePx = 0;
    TextScript script;
};

struct DrawCommand {
    enum class Kind : std::uint8_t {
        Sprite,  // `sprite` mapped by `transform` (sprite-local world units -> space)
        Rect,    // a solid rectangle: the unit square [-0.5, 0.5]^2 mapped by `transform`
        Line,    // `points` joined with `width`
        Text,    // rich text laid out in `box`
        Fill,    // a radial or horizontal partial sprite (UI fill amount); see `fill*`.
                 // With no sprite it fills the unit square of Rect (a plain radial timer).
    };
    Kind kind = Kind::Sprite;
    Space space = Space::World;
    int layer = 0;  // sorting layer: higher draws later
    int order = 0;  // order within the layer
    Affine transform;
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    // Tiled or sliced sprites: the drawn size in sprite-local units, independent of scale.
    enum class Mode : std::uint8_t { Simple, Sliced, Tiled } mode = Mode::Simple;
    Vec2 drawSize;
    // Clipping to a rectangle in the command's space (sprite masks, scroll views).
    bool clipped = false;
    Rect clip;
    // Lines
    std::vector<Vec2> points;
    float width = 0.1f;
    // Text
    std::string text;
    TextStyle style;
    Rect box;  // in the command's space; for Screen, y grows downwards
    // Fill
    enum class FillMethod : std::uint8_t {
        Horizontal,
        Vertical,
        Radial360
    } fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    std::uint32_t sequence = 0;  // set by the list: keeps insertion order among equals
};

class DrawList {
  public:
    void Add(DrawCommand c);
    // World commands first (by layer, order, insertion), then screen commands.
    void Sort();
    void Clear() { commands_.clear(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }

  private:
    std::vector<DrawCommand> commands_;
    std::uint32_t next_ = 0;
};

// Components that draw implement this; the collect pass calls it on active, enabled ones.
class Drawable {
  public:
    virtual ~Drawable() = default;
    virtual void Collect(DrawList& list) const = 0;
};

// Text measurement for layout. The SDL backend installs real font metrics; headless runs use
// an estimate so layout still works in tests.
namespace TextMetrics {
Vec2 Measure(const std::string& text, const TextStyle& style, float maxWidth);
using Measurer = Vec2 (*)(const std::string&, const TextStyle&, float);
void Install(Measurer measurer);
// Whether the fonts at hand have the script's glyphs; true when no drawer is installed (headless
// runs draw nothing, so every script is as good as any).
bool CanDraw(const TextScript& script);
using CoverageCheck = bool (*)(const TextScript&);
void InstallCoverage(CoverageCheck check);
}  // namespace TextMetrics

}  // namespace eng
