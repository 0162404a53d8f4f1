#pragma once
// Rich text: inline tags "<sprite=N>" (icon N of the icon sheet, as tall as the text) and
// "<size=NN%>" ... "</size>" (or "<size=NN>" in pixels), nestable. A tag that is unknown or
// malformed stays in the text as written: a translator's typo shows, it never breaks a label.
// Parsing and line breaking are free of fonts: the backend passes its measuring function.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/image.h"

namespace eng::RichText {

struct Run {
    std::string text;        // UTF-8; empty for an icon
    int icon = -1;           // >= 0: an icon of the sheet
    float scale = 1;         // times the label's size
    bool lineBreak = false;  // an explicit '\n' (text empty)
};
std::vector<Run> Parse(std::string_view text);

struct Piece {
    std::string text;
    int icon = -1;
    float sizePx = 0;
    float x = 0, width = 0;  // from the line's left edge
};
struct Line {
    std::vector<Piece> pieces;
    float width = 0, height = 0;
};
struct Layout {
    std::vector<Line> lines;
    float width = 0, height = 0;
};
// Where lines may break: at spaces (and inside a word wider than the box), or also between
// Japanese phrases. The label passes its language's rule; the engine knows no languages.
enum class LineBreaking : std::uint8_t { Words, Phrases };

// Width in pixels of `text` drawn at `sizePx`.
using MeasureFn = std::function<float(std::string_view text, float sizePx)>;
constexpr float kLineSpacing = 1.25f;  // line height / font size
// Breaks into lines to fit maxWidth when wrap is on and maxWidth > 0: at spaces, and with
// `Phrases` between Japanese phrases (kanji and katakana with the kana after them) too, never
// leaving one Japanese character alone on the last line; never before a closing mark nor
// after an opening one.
// A word wider than the box is broken between characters. A label of up to four lines is
// balanced: laid out at the narrowest width that needs no more lines.
Layout LayOut(const std::vector<Run>& runs, float sizePx, float maxWidth, bool wrap,
              const MeasureFn& measure, LineBreaking breaking = LineBreaking::Phrases);

}  // namespace eng::RichText

// The icon sheet the "<sprite=N>" tags show (coin, heart, advert...), set by the game's art.
namespace eng::TextIcons {
void Set(std::vector<const Sprite*> icons);
const Sprite* Get(int index);  // nullptr when out of range
int Count();
}  // namespace eng::TextIcons
