#include "platform/graphics/rich_text.h"

#include <algorithm>
#include <charconv>

namespace eng::RichText {
namespace {
bool ParseNumber(std::string_view s, float& out) {
    if (s.empty() || s.size() > 8) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0) return false;
    out = static_cast<float>(value);
    return true;
}

void Append(std::vector<Run>& runs, std::string_view text, float scale) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().icon < 0 && !runs.back().lineBreak &&
        runs.back().scale == scale)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), -1, scale, false});
}

std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte: step over it alone
}

// CJK ideographs, kana and hangul may break anywhere (lead bytes E2 8x.. and up, roughly U+2E80).
bool IsCjk(std::string_view cp) {
    if (cp.size() < 3) return false;
    unsigned char a = cp[0], b = cp[1];
    return a > 0xE2 || (a == 0xE2 && b >= 0xBA);
}
}  // namespace

std::vector<Run> Parse(std::string_view text) {
    std::vector<Run> runs;
    std::vector<float> sizes{1};
    std::size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        if (ch == '\n') {
            runs.push_back({"", -1, sizes.back(), true});
            ++i;
            continue;
        }
        if (ch == '<') {
            std::size_t close = text.find('>', i + 1);
            std::size_t nextOpen = text.find('<', i + 1);
            if (close != std::string_view::npos &&
                (nextOpen == std::string_view::npos || close < nextOpen)) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                float n = 0;
                bool known = true;
                if (tag.starts_with("sprite=") && ParseNumber(tag.substr(7), n)) {
                    runs.push_back({"", static_cast<int>(n), sizes.back(), false});
                } else if (tag.starts_with("size=") && tag.ends_with('%') &&
                           ParseNumber(tag.substr(5, tag.size() - 6), n)) {
                    sizes.push_back(std::clamp(n / 100.0f, 0.05f, 10.0f));
                } else if (tag.starts_with("size=") && ParseNumber(tag.substr(5), n)) {
                    // Pixels are kept as a negative marker and resolved against the label size.
                    sizes.push_back(-std::clamp(n, 1.0f, 1000.0f));
                } else if (tag == "/size" && sizes.size() > 1) {
                    sizes.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Plain text up to the next tag opener or line break.
        std::size_t next = text.find_first_of("<\n", i + 1);
        if (next == std::string_view::npos) next = text.size();
        Append(runs, text.substr(i, next - i), sizes.back());
        i = next;
    }
    return runs;
}

Layout LayOut(const std::vector<Run>& runs, float sizePx, float maxWidth, bool wrap,
              const MeasureFn& measure) {
    Layout out;
    const bool fit = wrap && maxWidth > 0;
    Line line;
    auto px = [sizePx](float scale) { return scale < 0 ? -scale : scale * sizePx; };
    auto finish = [&] {
        // Trailing spaces do not count towards a line's width (alignment would look off).
        while (!line.pieces.empty() && line.pieces.back().icon < 0 &&
               !line.pieces.back().text.empty() && line.pieces.back().text.back() == ' ') {
            Piece& p = line.pieces.back();
            while (!p.text.empty() && p.text.back() == ' ') p.text.pop_back();
            p.width = p.text.empty() ? 0 : measure(p.text, p.sizePx);
            if (p.text.empty()) line.pieces.pop_back();
        }
        line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
        if (line.height <= 0) line.height = sizePx * kLineSpacing;
        out.width = std::max(out.width, line.width);
        out.height += line.height;
        out.lines.push_back(std::move(line));
        line = Line{};
    };
    float cursor = 0;
    auto place = [&](Piece p) {
        p.x = cursor;
        cursor += p.width;
        line.height = std::max(line.height, p.sizePx * kLineSpacing);
        // Joins with the previous piece of the same size so a line is drawn in few pieces.
        if (!line.pieces.empty() && p.icon < 0 && line.pieces.back().icon < 0 &&
            line.pieces.back().sizePx == p.sizePx) {
            Piece& prev = line.pieces.back();
            prev.text += p.text;
            prev.width = measure(prev.text, prev.sizePx);
            cursor = prev.x + prev.width;
        } else {
            line.pieces.push_back(std::move(p));
        }
    };
    auto newLine = [&] {
        finish();
        cursor = 0;
    };

    for (const Run& run : runs) {
        float size = px(run.scale);
        if (run.lineBreak) {
            line.height = std::max(line.height, size * kLineSpacing);
            newLine();
            continue;
        }
        if (run.icon >= 0) {
            float w = size;  // icons are square, as tall as the text
            if (fit && cursor > 0 && cursor + w > maxWidth) newLine();
            place({"", run.icon, size, 0, w});
            continue;
        }
        // Words: a space ends a word (and stays with it); a CJK character is a word of its own.
        std::string_view t = run.text;
        std::size_t i = 0;
        while (i < t.size()) {
            std::size_t j = i;
            while (j < t.size()) {
                std::size_t n = std::min(CodePointLength(t[j]), t.size() - j);
                bool cjk = IsCjk(t.substr(j, n));
                if (cjk && j > i) break;
                j += n;
                if (cjk || t[j - 1] == ' ') break;
            }
            std::string_view word = t.substr(i, j - i);
            i = j;
            float w = measure(word, size);
            // Trailing spaces may hang past the edge: they are dropped at a line's end.
            std::string_view inked = word.substr(0, word.find_last_not_of(' ') + 1);
            float inkedWidth = inked.size() == word.size() ? w : measure(inked, size);
            if (fit && cursor > 0 && cursor + inkedWidth > maxWidth) {
                // Spaces never start a line.
                std::size_t k = word.find_first_not_of(' ');
                if (k == std::string_view::npos) continue;
                word.remove_prefix(k);
                newLine();
                w = measure(word, size);
            }
            if (fit && inkedWidth > maxWidth) {
                // Too long for any line: break it between characters.
                std::size_t a = 0;
                while (a < word.size()) {
                    std::size_t b = a;
                    std::size_t last = a;
                    while (b < word.size()) {
                        std::size_t n = std::min(CodePointLength(word[b]), word.size() - b);
                        if (b > a && cursor + measure(word.substr(a, b + n - a), size) > maxWidth)
                            break;
                        b += n;
                        last = b;
                    }
                    if (last == a) last = a + std::min(CodePointLength(word[a]), word.size() - a);
                    std::string_view part = word.substr(a, last - a);
                    place({std::string(part), -1, size, 0, measure(part, size)});
                    a = last;
                    if (a < word.size()) newLine();
                }
                continue;
            }
            place({std::string(word), -1, size, 0, w});
        }
    }
    if (!line.pieces.empty() || out.lines.empty() || line.height > 0) finish();
    return out;
}

}  // namespace eng::RichText

namespace eng::TextIcons {
namespace {
std::vector<const Sprite*>& Sheet() {
    static std::vector<const Sprite*> sheet;
    return sheet;
}
}  // namespace
void Set(std::vector<const Sprite*> icons) {
    Sheet() = std::move(icons);
}
const Sprite* Get(int index) {
    if (index < 0 || index >= static_cast<int>(Sheet().size())) return nullptr;
    return Sheet()[index];
}
int Count() {
    return static_cast<int>(Sheet().size());
}
}  // namespace eng::TextIcons
