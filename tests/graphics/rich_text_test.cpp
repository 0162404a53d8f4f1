// Rich-text tags and line breaking, with a fixed-width measure so the numbers are exact.
#include "platform/graphics/rich_text.h"

#include <gtest/gtest.h>

namespace {
using namespace eng::RichText;

// 10 px per code point at size 10 (scaled with the size).
float Fixed(std::string_view s, float px) {
    int n = 0;
    for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
    return n * px;
}

std::string Texts(const std::vector<Run>& runs) {
    std::string out;
    for (const Run& r : runs) {
        if (!out.empty()) out += "|";
        if (r.lineBreak)
            out += "\\n";
        else if (r.icon >= 0)
            out += "#" + std::to_string(r.icon);
        else
            out += r.text + "@" + std::to_string(static_cast<int>(r.scale * 100));
    }
    return out;
}

std::string Lines(const Layout& l) {
    std::string out;
    for (const Line& line : l.lines) {
        if (!out.empty()) out += "|";
        for (const Piece& p : line.pieces) out += p.icon >= 0 ? "#" : p.text;
    }
    return out;
}

TEST(RichTextParse, TagsAndTheirMistakes) {
    struct Case {
        const char* text;
        const char* runs;
    } cases[] = {
        {"plain", "plain@100"},
        {"<sprite=2> 12", "#2| 12@100"},
        // Percentages are of the label's size, not of the enclosing tag.
        {"a<size=50%>b<size=200%>c</size>d</size>e", "a@100|b@50|c@200|d@50|e@100"},
        {"x\ny", "x@100|\\n|y@100"},
        // Kept as written: unknown, malformed, unclosed, or a stray closing tag.
        {"<b>bold</b>", "<b>bold</b>@100"},
        {"<sprite=>x", "<sprite=>x@100"},
        {"<sprite=-1>", "<sprite=-1>@100"},
        {"<sprite=1x>", "<sprite=1x>@100"},
        {"<size=50%", "<size=50%@100"},
        {"</size>a", "</size>a@100"},
        {"<size=abc%>a", "<size=abc%>a@100"},
        {"a < b > c", "a < b > c@100"},
        {"<<sprite=0>", "<@100|#0"},
        {"<sprite=99999999999>", "<sprite=99999999999>@100"},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(Parse(c.text)), c.runs) << c.text;
    // A pixel size is kept apart from percentages (a negative scale).
    EXPECT_EQ(Parse("<size=20>a")[0].scale, -20);
}

TEST(RichTextParse, AnyBytesParseWithoutCrashing) {
    std::string junk;
    for (int i = 0; i < 2000; ++i) junk += static_cast<char>((i * 7919) % 256);
    junk += "<size=";
    EXPECT_FALSE(Parse(junk).empty());
}

TEST(RichTextLayout, WrapsAtSpacesAndBreaksWhatCannotFit) {
    Layout l = LayOut(Parse("aaa bbb ccc"), 10, 75, true, Fixed);
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(l.lines[0].pieces[0].text, "aaa bbb");  // trailing space dropped
    EXPECT_FLOAT_EQ(l.lines[0].width, 70);
    EXPECT_EQ(l.lines[1].pieces[0].text, "ccc");
    EXPECT_FLOAT_EQ(l.height, 2 * 10 * kLineSpacing);

    Layout noWrap = LayOut(Parse("aaa bbb ccc"), 10, 75, false, Fixed);
    EXPECT_EQ(noWrap.lines.size(), 1u);
    EXPECT_FLOAT_EQ(noWrap.width, 110);

    Layout longWord = LayOut(Parse("abcdefghij"), 10, 40, true, Fixed);
    ASSERT_EQ(longWord.lines.size(), 3u);
    EXPECT_EQ(longWord.lines[0].pieces[0].text, "abcd");
    EXPECT_EQ(longWord.lines[2].pieces[0].text, "ij");
    for (const Line& line : longWord.lines) EXPECT_LE(line.width, 40);

    // CJK needs no spaces to break.
    Layout cjk = LayOut(Parse("木箱の決闘です"), 10, 30, true, Fixed);
    EXPECT_EQ(Lines(cjk), "木箱の|決闘|です");
}

// The breaks of the labels that read badly: a Japanese word split, a lone character, a mark
// at a line's start, a short label's last word left dangling. The label's language gives the
// rule: phrase breaks are for Japanese alone.
TEST(RichTextLayout, BreaksLikeATypesetter) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
        LineBreaking breaking = LineBreaking::Phrases;
    } cases[] = {
        // Japanese breaks between phrases, and a short label is balanced.
        {"タップでボタンを表示", 90, "タップで|ボタンを表示"},
        {"タップでボタンを表示", 50, "タップで|ボタンを|表示"},
        // A phrase wider than the box: between characters, no mark first, nothing alone.
        {"決闘です。", 40, "決闘|です。"},
        {"木箱の力", 30, "木箱|の力"},
        {"「木箱」で勝て！", 50, "「木箱」で|勝て！"},
        // Korean keeps its words whole and breaks at spaces.
        {"버튼을 표시하려면 탭하세요", 70, "버튼을|표시하려면|탭하세요"},
        // Italian and Spanish: no dangling last word.
        {"Tocca per mostrare i pulsanti", 250, "Tocca per mostrare|i pulsanti"},
        {"Toca para mostrar los botones", 250, "Toca para mostrar|los botones"},
        // A French closing mark after its space stays with the word.
        {"Tout le monde est prêt ?", 230, "Tout le monde|est prêt ?"},
        // A long text is filled line by line, not balanced.
        {"aa bb cc dd ee ff gg hh ii jj", 50, "aa bb|cc dd|ee ff|gg hh|ii jj"},
        {"aa bb cc dd ee ff gg hh ii jj k", 50, "aa bb|cc dd|ee ff|gg hh|ii jj|k"},
        // Words alone: Korean and French as with phrases, Japanese one word broken where it must.
        {"버튼을 표시하려면 탭하세요", 70, "버튼을|표시하려면|탭하세요", LineBreaking::Words},
        {"Tout le monde est prêt ?", 230, "Tout le monde|est prêt ?", LineBreaking::Words},
        {"タップでボタンを表示", 90, "タップでボタンを表|示", LineBreaking::Words},
    };
    for (const Case& c : cases) {
        const Layout l = LayOut(Parse(c.text), 10, c.width, true, Fixed, c.breaking);
        EXPECT_EQ(Lines(l), c.lines) << c.text << " in " << c.width;
        EXPECT_LE(l.width, c.width) << c.text;
    }
}

TEST(RichTextLayout, IconsAndSizesShareALine) {
    Layout l = LayOut(Parse("<sprite=0>12<size=200%>!</size>\n\nz"), 10, 0, true, Fixed);
    ASSERT_EQ(l.lines.size(), 3u) << "two breaks make an empty middle line";
    const Line& first = l.lines[0];
    ASSERT_EQ(first.pieces.size(), 3u);
    EXPECT_EQ(first.pieces[0].icon, 0);
    EXPECT_FLOAT_EQ(first.pieces[1].x, 10);
    EXPECT_FLOAT_EQ(first.pieces[2].sizePx, 20);
    EXPECT_FLOAT_EQ(first.width, 10 + 20 + 20);
    EXPECT_FLOAT_EQ(first.height, 20 * kLineSpacing) << "the tallest piece sets the line";
    EXPECT_TRUE(l.lines[1].pieces.empty());
    EXPECT_GT(l.lines[1].height, 0);
}

TEST(RichTextLayout, EmptyTextIsOneEmptyLine) {
    Layout l = LayOut(Parse(""), 10, 100, true, Fixed);
    EXPECT_EQ(l.lines.size(), 1u);
    EXPECT_FLOAT_EQ(l.width, 0);
}

}  // namespace
