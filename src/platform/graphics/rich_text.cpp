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

// The code point at `i` and its length in bytes (clipped to the text, so stray bytes pass).
char32_t Decode(std::string_view t, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(t[i]);
    length = std::min(CodePointLength(lead), t.size() - i);
    if (length == 1) return lead;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
    return c;
}

// What a character does to line breaking. Latin, Cyrillic and Hangul words break at spaces;
// Japanese breaks between phrases: a run of kanji and katakana with the kana after it.
enum class Kind { Letter, Space, Ideograph, Kana, Open, Close };

bool Among(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

// Marks that never start a line (they cling to what comes before).
constexpr std::u32string_view kClosing =
    U")]},.!?:;%\u00BB\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
    U"\u30FB\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E";
constexpr std::u32string_view kClosingBrackets =
    U"\u3009\u300B\u300D\u300F\u3011\u3015\uFF09\uFF3D";
// Marks that never end a line (they cling to what comes after).
constexpr std::u32string_view kOpening =
    U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
// Inside a word, but still never at a line's start: small kana, the long-vowel mark, repeats.
constexpr std::u32string_view kNoLineStart =
    U"\u3005\u309D\u309E\u30FC\u30FD\u30FE\u3041\u3043\u3045\u3047\u3049\u3063\u3083"
    U"\u3085\u3087\u308E\u3095\u3096\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5"
    U"\u30E7\u30EE\u30F5\u30F6";

Kind KindOf(char32_t c) {
    if (c == ' ') return Kind::Space;
    if (Among(c, kClosing)) return Kind::Close;
    if (Among(c, kOpening)) return Kind::Open;
    if (c >= 0x3041 && c <= 0x309F) return Kind::Kana;
    const bool katakana = (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
                          (c >= 0xFF66 && c <= 0xFF9F);
    const bool kanji = (c >= 0x3005 && c <= 0x3007) || (c >= 0x3400 && c <= 0x4DBF) ||
                       (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
    return katakana || kanji ? Kind::Ideograph : Kind::Letter;
}

// Without phrase breaks, kana and kanji are letters of a word like any other.
Kind KindOf(char32_t c, LineBreaking breaking) {
    const Kind kind = KindOf(c);
    const bool phrasal = kind == Kind::Ideograph || kind == Kind::Kana;
    return phrasal && breaking == LineBreaking::Words ? Kind::Letter : kind;
}

// The end of the unit that starts at `i`: a unit is never broken inside unless it is wider
// than a whole line. A word keeps its trailing spaces, and closing marks after them ("Prêt ?").
std::size_t UnitEnd(std::string_view t, std::size_t i, LineBreaking breaking) {
    std::size_t j = i, n = 0;
    auto kind = [&] { return j < t.size() ? KindOf(Decode(t, j, n), breaking) : Kind::Space; };
    auto skip = [&](auto... kinds) {
        while (j < t.size() && ((kind() == kinds) || ...)) j += n;
    };
    skip(Kind::Open);
    const Kind first = kind();
    if (first == Kind::Ideograph || first == Kind::Kana) {
        skip(Kind::Ideograph);
        skip(Kind::Kana);
        // A quoted word keeps the particle after its closing bracket: 「木箱」で.
        while (j < t.size() && kind() == Kind::Close) {
            const bool bracket = Among(Decode(t, j, n), kClosingBrackets);
            j += n;
            if (bracket) skip(Kind::Kana);
        }
    } else {
        skip(Kind::Letter, Kind::Close);
    }
    do {
        skip(Kind::Space);
        skip(Kind::Close);
    } while (j < t.size() && kind() == Kind::Space);
    if (j == i) Decode(t, i, n), j = i + n;
    return j;
}

// A unit of one Japanese character (its marks aside), as a paragraph's last, would stand alone.
bool IsLoneCharacter(std::string_view unit, LineBreaking breaking) {
    std::size_t i = 0, n = 0, letters = 0;
    bool cjk = false;
    for (; i < unit.size(); i += n) {
        const Kind k = KindOf(Decode(unit, i, n), breaking);
        if (k == Kind::Ideograph || k == Kind::Kana)
            ++letters, cjk = true;
        else if (k != Kind::Close && k != Kind::Space)
            ++letters;
    }
    return cjk && letters == 1;
}

// What the line filler places: a unit of text, an icon or a forced break, measured once.
struct Atom {
    std::string text;
    int icon = -1;
    float sizePx = 0;
    bool lineBreak = false;
    float width = 0, inked = 0;  // inked: without trailing spaces
    bool blank() const { return icon < 0 && !lineBreak && inked == 0; }
};

std::vector<Atom> Atoms(const std::vector<Run>& runs, float sizePx, const MeasureFn& measure,
                        LineBreaking breaking) {
    std::vector<Atom> atoms;
    for (const Run& run : runs) {
        const float size = run.scale < 0 ? -run.scale : run.scale * sizePx;
        if (run.lineBreak || run.icon >= 0) {
            const float width = run.icon >= 0 ? size : 0;  // icons are square, as tall as text
            atoms.push_back({"", run.icon, size, run.lineBreak, width, width});
            continue;
        }
        const std::size_t first = atoms.size();
        std::string_view t = run.text;
        for (std::size_t i = 0; i < t.size();) {
            const std::size_t j = UnitEnd(t, i, breaking);
            atoms.push_back({std::string(t.substr(i, j - i)), -1, size});
            i = j;
        }
        // No lone character on a paragraph's last line: the last one goes with the one before.
        if (atoms.size() - first >= 2 && IsLoneCharacter(atoms.back().text, breaking)) {
            atoms[atoms.size() - 2].text += atoms.back().text;
            atoms.pop_back();
        }
        for (std::size_t k = first; k < atoms.size(); ++k) {
            Atom& a = atoms[k];
            const std::size_t end = a.text.find_last_not_of(' ');
            a.width = measure(a.text, a.sizePx);
            a.inked = end == std::string::npos   ? 0
                      : end + 1 == a.text.size() ? a.width
                                                 : measure(a.text.substr(0, end + 1), a.sizePx);
        }
    }
    return atoms;
}

// Greedy filling: where each line starts, as the index of its first atom, when lines are at
// most `maxWidth` wide (0: only forced breaks). An atom wider than a line gets a line of its
// own (the layout then breaks it between characters).
std::vector<std::size_t> LineStarts(const std::vector<Atom>& atoms, float maxWidth) {
    std::vector<std::size_t> starts{0};
    float cursor = 0;
    for (std::size_t k = 0; k < atoms.size(); ++k) {
        const Atom& a = atoms[k];
        if (a.lineBreak) {
            starts.push_back(k + 1);
            cursor = 0;
            continue;
        }
        if (maxWidth > 0 && cursor > 0 && cursor + a.inked > maxWidth) {
            starts.push_back(k);
            cursor = 0;
            if (a.blank()) continue;  // spaces never start a line
        }
        cursor += a.width;
    }
    return starts;
}

// A label of a few lines is balanced: the narrowest width that needs no more lines than the
// full width, so the last line does not hold a dangling word or two.
constexpr std::size_t kBalancedLines = 4;

float BalancedWidth(const std::vector<Atom>& atoms, float maxWidth) {
    const std::size_t lines = LineStarts(atoms, maxWidth).size();
    if (lines < 2 || lines > kBalancedLines) return maxWidth;
    float lo = 0;
    for (const Atom& a : atoms) lo = std::max(lo, a.inked);
    if (lo > maxWidth) return maxWidth;  // a unit is broken anyway: nothing to balance
    float hi = maxWidth;
    while (hi - lo > 0.5f) {
        const float mid = (lo + hi) / 2;
        (LineStarts(atoms, mid).size() > lines ? lo : hi) = mid;
    }
    return hi;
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
              const MeasureFn& measure, LineBreaking breaking) {
    const std::vector<Atom> atoms = Atoms(runs, sizePx, measure, breaking);
    const float width = wrap && maxWidth > 0 ? BalancedWidth(atoms, maxWidth) : 0;
    const std::vector<std::size_t> starts = LineStarts(atoms, width);

    Layout out;
    Line line;
    float cursor = 0;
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
        cursor = 0;
    };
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
    // Too long for any line: broken between characters, never before a closing mark, and
    // not so that one character is left alone.
    auto mayStartLine = [](std::string_view word, std::size_t at) {
        std::size_t n = 0;
        const char32_t c = Decode(word, at, n);
        return !Among(c, kNoLineStart) && KindOf(c) != Kind::Close;
    };
    auto breakApart = [&](std::string_view word, float size) {
        std::size_t a = 0;
        while (a < word.size()) {
            std::size_t b = a, last = a, beforeLast = a, n = 0;
            while (b < word.size()) {
                Decode(word, b, n);
                if (b > a && cursor + measure(word.substr(a, b + n - a), size) > width) break;
                b += n;
                if (b == word.size() || mayStartLine(word, b)) beforeLast = last, last = b;
            }
            if (last == a) last = b;  // no allowed break fits: break where it must
            if (last < word.size() && beforeLast > a &&
                IsLoneCharacter(word.substr(last), breaking))
                last = beforeLast;
            const std::string_view part = word.substr(a, last - a);
            place({std::string(part), -1, size, 0, measure(part, size)});
            a = last;
            if (a < word.size()) finish();
        }
    };

    std::size_t nextStart = 1;
    for (std::size_t k = 0; k < atoms.size(); ++k) {
        const Atom& atom = atoms[k];
        const bool wrapped = nextStart < starts.size() && starts[nextStart] == k;
        if (wrapped) {
            ++nextStart;
            if (k == 0 || !atoms[k - 1].lineBreak) {
                if (atom.blank()) continue;  // spaces never start a line
                finish();
            }
        }
        if (atom.lineBreak) {
            line.height = std::max(line.height, atom.sizePx * kLineSpacing);
            finish();
        } else if (atom.icon >= 0) {
            place({"", atom.icon, atom.sizePx, 0, atom.width});
        } else if (width > 0 && atom.inked > width) {
            breakApart(atom.text, atom.sizePx);
        } else {
            place({atom.text, -1, atom.sizePx, 0, atom.width});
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
