/*
 * Turns a sprite's text into settings and rows of symbols, and such rows into pixels. Reading is
 * strict: the first bad line ends it with an error that names the line, and no partly read file is
 * returned. Drawing is lenient: it accepts uneven rows and marks unknown symbols.
 */
#include "content/art/sprite_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "content/art/palette.h"

namespace cd::Art {
namespace {

// Reads exactly `count` numbers after the setting's name.
template <class T>
bool Numbers(std::istringstream& in, T* out, int count) {
    // A number must use up its whole word, so "8x" fails, as does "1.5" where an int is wanted.
    // Numbers already written to out stay there on failure, which does no harm because the caller
    // drops the file.
    for (int i = 0; i < count; ++i) {
        std::string word;
        if (!(in >> word)) return false;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out[i]);
        if (ec != std::errc() || end != word.data() + word.size()) return false;
    }
    std::string extra;
    return !(in >> extra);
}

bool ReadSetting(std::string_view line, SpriteFile& file) {
    std::istringstream in{std::string(line)};
    std::string name;
    in >> name;
    if (name == "pivot") {
        float p[2];
        if (!Numbers(in, p, 2)) return false;
        file.pivot = {p[0], p[1]};
        return true;
    }
    if (name == "border") {
        int b[4];
        if (!Numbers(in, b, 4)) return false;
        file.borderLeft = b[0], file.borderBottom = b[1], file.borderRight = b[2],
        file.borderTop = b[3];
        return true;
    }
    // Zero or less is refused, as pixels per unit has to be a usable scale.
    if (name == "ppu") return Numbers(in, &file.pixelsPerUnit, 1) && file.pixelsPerUnit > 0;
    return false;
}

}  // namespace

std::uint32_t PackRgba(eng::Color c) {
    auto b = [](float v) {
        return static_cast<std::uint32_t>(std::lround(eng::Mathf::Clamp01(v) * 255));
    };
    // Red lands in the top byte and alpha in the lowest, the order WhiteSilhouette relies on when
    // it tests alpha.
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

std::optional<SpriteFile> ReadSpriteFile(std::string_view text, std::string& error) {
    SpriteFile file;
    int number = 0;
    while (!text.empty()) {
        // With no newline left, find gives npos and the minimum takes the rest of the text, so the
        // last line needs no line end.
        std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        // Files saved with CRLF line ends would otherwise carry an extra symbol in each row.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // A space is what tells a setting from a row, so rows must write gaps as '.', and a
        // setting's name without a value counts as pixels. A row cannot begin with '#' either.
        if (line.find(' ') == std::string_view::npos) {
            file.rows.emplace_back(line);
        } else if (!file.rows.empty() || !ReadSetting(line, file)) {
            error = "line " + std::to_string(number) + ": \"" + std::string(line) +
                    "\" is not a setting";
            if (!file.rows.empty()) error += " (settings come before the rows)";
            return std::nullopt;
        }
    }
    if (file.rows.empty()) {
        error = "no rows of pixels";
        return std::nullopt;
    }
    return file;
}

eng::Image FromGrid(const std::vector<std::string_view>& rows) {
    eng::Image img;
    // The longest row sets the width; shorter ones are left transparent on the right.
    for (auto row : rows) img.width = std::max(img.width, static_cast<int>(row.size()));
    img.height = static_cast<int>(rows.size());
    img.rgba.assign(static_cast<std::size_t>(img.width) * img.height, 0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            char ch = rows[y][x];
            if (ch == '.') continue;
            std::uint32_t px = 0xff00ffff;  // magenta: an unknown symbol
            for (const Palette::Key& k : Palette::kKeys)
                if (k.symbol == ch) px = PackRgba(k.color);
            img.rgba[y * img.width + x] = px;
        }
    return img;
}

}  // namespace cd::Art
