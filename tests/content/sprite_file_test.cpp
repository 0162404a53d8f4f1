// Sprite files: settings and rows read as drawn, a wrong line named, every shipped file clean.
#include "content/art/sprite_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/art/palette.h"

namespace cd::Art {
namespace {

// ReadSpriteFile turns text into settings and rows or fills an error string, and FromGrid turns
// rows into pixels through the palette. The tests give both short inline texts, with one fault per
// text in the error cases. The last two check the data itself: the palette's symbols, then each
// .grid file under the art folder, read straight from disk.
TEST(SpriteFile, ReadsSettingsThenRows) {
    std::string error;
    // The text also covers what the reader must tolerate: a comment line, a line ending in \r\n,
    // and a blank line before the rows.
    auto file = ReadSpriteFile(
        "# a ledge\npivot 0.5 0\r\nborder 3 2 1 4\nppu 15.5555563\n\nkk.\nkwk\n", error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->rows, (std::vector<std::string>{"kk.", "kwk"}));
    EXPECT_EQ(file->pivot, (eng::Vec2{0.5f, 0}));
    // Nine significant digits are enough to restore a float exactly, so this can be a plain
    // equality.
    EXPECT_EQ(file->pixelsPerUnit, 14 / 0.9f)
        << "a crate's ppu is written so it reads back exactly";
    // The four numbers run left, bottom, right, top; all differ here so that a swapped pair would
    // show.
    EXPECT_EQ(file->borderLeft, 3);
    EXPECT_EQ(file->borderBottom, 2);
    EXPECT_EQ(file->borderRight, 1);
    EXPECT_EQ(file->borderTop, 4);
}

TEST(SpriteFile, AWrongFileSaysWhichLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {
             // Once a row has been read, a later setting is a fault, reported at the setting's own
             // line.
             Case{"kk\npivot 0 0\n", "line 2"},       // settings come first
             Case{"pivot 0\nkk\n", "line 1"},         // too few numbers
             Case{"ppu 16 2\nkk\n", "line 1"},        // too many
             Case{"ppu 0\nkk\n", "line 1"},           // no size
             Case{"border 1 2 x 4\nkk\n", "line 1"},  // not a number
             Case{"scale 2\nkk\n", "line 1"},         // no such setting
             Case{"# only a comment\n", "no rows"},
         }) {
        // Fresh for each case, so an earlier message cannot pass for this one.
        std::string error;
        EXPECT_FALSE(ReadSpriteFile(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(SpriteFile, GridPixelsComeFromThePaletteAndATypoShowsMagenta) {
    // The widest row sets the width, 3, so pixel index is row * 3 + column: 'w' lands at 4 and the
    // unknown 'q' at 5.
    eng::Image img = FromGrid({"k.", "kwq"});
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 2);
    // Pixels are packed with red in the highest byte and alpha in the lowest, so the trailing ff
    // means opaque.
    EXPECT_EQ(img.rgba[0], 0x1a1c2cffu);
    EXPECT_EQ(img.rgba[1], 0u) << "'.' is clear";
    EXPECT_EQ(img.rgba[2], 0u) << "a short row is padded with clear";
    EXPECT_EQ(img.rgba[4], PackRgba(Palette::kWhite));
    EXPECT_EQ(img.rgba[5], 0xff00ffffu);
}

TEST(SpriteFile, PaletteSymbolsAreUnique) {
    std::set<char> seen;
    for (const Palette::Key& k : Palette::kKeys)
        EXPECT_TRUE(seen.insert(k.symbol).second) << k.symbol;
    EXPECT_FALSE(seen.count('.')) << "'.' is the clear pixel";
}

TEST(SpriteFile, EveryShippedSpriteReadsAndUsesOnlyPaletteSymbols) {
    // The build compiles this file by its full path, so the assets sit two folders up.
    const auto art = std::filesystem::path(__FILE__).parent_path() / "../../assets/art";
    ASSERT_TRUE(std::filesystem::is_directory(art)) << art;
    // '.' is added by hand because it stands for clear and is not among the palette's keys.
    std::set<char> symbols{'.'};
    for (const Palette::Key& k : Palette::kKeys) symbols.insert(k.symbol);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        // Anything else kept in the art folder is passed over and not counted.
        if (entry.path().extension() != ".grid") continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto file = ReadSpriteFile(text.str(), error);
        ASSERT_TRUE(file) << entry.path() << ": " << error;
        for (const std::string& row : file->rows)
            for (char c : row) EXPECT_TRUE(symbols.count(c)) << entry.path() << ": '" << c << "'";
    }
    // Without this, a folder holding no sprite files would pass with nothing checked.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace cd::Art
