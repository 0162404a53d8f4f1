// Text on real fonts: drawn inside its box, cached between frames, measured for layout,
// icons from the sheet, and a missing font that only costs the text.
#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/graphics/rich_text.h"
#include "platform/log.h"
#include "render_fixture.h"
#include "support/expect_errors.h"

namespace {
using namespace graphics_test;

// Puts one Label in the scene. A test changes its public fields, calls Draw, and counts pixels in
// the frame or reads the text drawer's counters.
class TextTest : public RenderTest {
  protected:
    struct Label : eng::Component, eng::Drawable {
        std::string text = "Hello";
        eng::Color color = eng::Color::White();
        eng::TextScript script;
        // Builds the command afresh from the current fields, so a change to text, colour or script
        // shows at the next Draw.
        void Collect(eng::DrawList& list) const override {
            eng::DrawCommand c;
            c.kind = eng::DrawCommand::Kind::Text;
            c.space = eng::Space::Screen;
            c.text = text;
            // Position and size: the box covers x 20 to 219 and y 20 to 79. The pixel counts in
            // the tests use the same numbers and must change with it.
            c.box = {20, 20, 200, 60};
            c.style.sizePx = 24;
            c.style.color = color;
            c.style.align = eng::TextStyle::Align::Left;
            c.style.script = script;
            list.Add(std::move(c));
        }
    };
    // The component belongs to its entity in the scene; label_ only borrows it.
    TextTest() { label_ = &scene().CreateEntity("label").AddComponent<Label>(); }
    eng::sdl::TextDrawer& text() { return display_->draw().text(); }
    Label* label_;
};

// Draws one word for each script and checks for ink inside the box and none beyond it.
TEST_F(TextTest, DrawsInsideItsBoxInEveryScript) {
    ASSERT_TRUE(text().HasFont()) << "install fonts-noto-cjk";
    using eng::RichText::LineBreaking;
    const eng::TextScript words{.lineBreaking = LineBreaking::Words};
    const eng::TextScript japanese{"Noto Sans CJK JP", "ja", LineBreaking::Phrases};
    const eng::TextScript korean{"Noto Sans CJK KR", "ko", LineBreaking::Words};
    for (auto [s, script] : {std::pair{"Hello", words},
                             {"Привет", words},
                             {"こんにちは", japanese},
                             {"안녕하세요", korean}}) {
        label_->text = s;
        label_->script = script;
        Draw();
        EXPECT_GT(CountNot(kBackground, {20, 20, 200, 60}), 40) << s;
        // This strip starts at x = 230 and the one below at y = 90, each 10 pixels past the box,
        // so a soft edge at the border does not count as a spill.
        EXPECT_EQ(CountNot(kBackground, {230, 0, 90, 180}), 0) << s << ": nothing right of the box";
        EXPECT_EQ(CountNot(kBackground, {0, 90, 320, 90}), 0) << s << ": nothing below it";
    }
}

// Japanese and Korean draw some ideographs in different forms: the script picks the face.
TEST_F(TextTest, TheScriptPicksTheRegionalFace) {
    ASSERT_TRUE(text().HasFont()) << "install fonts-noto-cjk";
    label_->text = "次半海化";
    // Returns the pixels of the whole frame, so two scripts compare equal only if each glyph looks
    // the same.
    auto drawn = [&](const eng::TextScript& script) {
        label_->script = script;
        return Draw().rgba;
    };
    // An empty script names no family or language and so gets the main face, the reference for
    // both comparisons.
    const auto main = drawn({});
    EXPECT_EQ(drawn({"Noto Sans CJK JP", "ja"}), main) << "the main face is the Japanese one";
    EXPECT_NE(drawn({"Noto Sans CJK KR", "ko"}), main) << "Korean has its own forms";
}

// rasterized() is a running total, so the test compares it with the value after the first Draw.
TEST_F(TextTest, AnUnchangedLabelIsRasterizedOnce) {
    Draw();
    int once = text().rasterized();
    Draw();
    // The colour must not be part of what identifies a cached text, or this would rasterize it
    // again.
    label_->color = eng::Color(1, 0, 0);
    Draw();
    EXPECT_EQ(text().rasterized(), once) << "frames and colour changes reuse the texture";
    label_->text = "Hello!";
    Draw();
    EXPECT_EQ(text().rasterized(), once + 1);
    label_->SetEnabled(false);
    Step(200);
    Draw();
    EXPECT_EQ(text().cached(), 0u) << "labels no longer drawn are freed";
}

// Checks measured sizes against each other and not against fixed widths, so the test does not hang
// on one font's exact numbers.
TEST_F(TextTest, RealMetricsMeasureForLayout) {
    eng::TextStyle style;
    style.sizePx = 24;
    eng::Vec2 narrow = eng::TextMetrics::Measure("iiii", style, 0);
    eng::Vec2 wide = eng::TextMetrics::Measure("WWWW", style, 0);
    // With one width for all glyphs the two strings would measure the same; a factor of two calls
    // for real proportions.
    EXPECT_LT(narrow.x * 2, wide.x) << "glyph widths come from the font";
    // The limit is 1.2 times one word, and two words need more than 2, so each word takes its own
    // line. Three lines of 24 pixels, times the line spacing, give the height checked below.
    eng::Vec2 wrapped = eng::TextMetrics::Measure("WWWW WWWW WWWW", style, wide.x * 1.2f);
    EXPECT_LE(wrapped.x, wide.x * 1.2f);
    EXPECT_NEAR(wrapped.y, 3 * 24 * eng::RichText::kLineSpacing, 0.5f);
}

TEST_F(TextTest, IconTagsDrawTheSheetAndBadTagsShowAsText) {
    eng::Sprite red = SpriteOf(Solid({kRed}, 8, 8), 8, 8, 8);
    // The icon list is shared by the whole process and is handed the address of a local sprite, so
    // it has to be emptied before the test returns.
    eng::TextIcons::Set({&red});
    label_->text = "<sprite=0>";
    Draw();
    EXPECT_GT(CountNot(kBackground, {20, 20, 200, 60}), 200);
    int red_pixels = 0;
    for (int y = 20; y < 80; ++y)
        for (int x = 20; x < 220; ++x) red_pixels += At(x, y) == kRed;
    // At 24 pixels the square icon covers up to 576 pixels, so 200 leaves room for a smaller fit
    // but not for a stray mark.
    EXPECT_GT(red_pixels, 200) << "a 24-pixel red square";
    label_->text = "<sprite=7>";  // out of the sheet: nothing, no crash
    Draw();
    label_->text = "<sprite=0";  // malformed: shown as text
    Draw();
    EXPECT_GT(CountNot(kBackground, {20, 20, 200, 60}), 40);
    eng::TextIcons::Set({});
}

TEST_F(TextTest, AMissingFontSkipsTextWithOneClearError) {
    // Declares the error as expected, since the test provokes it on purpose.
    testing_support::ExpectErrors expect("no font covering");
    std::string errors;
    // The sink writes to a local string, so it is in place only around UseFaces, which reports the
    // missing font, and is removed straight after.
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors += line;
    });
    text().UseFaces({});
    eng::Log::SetSink({});
    EXPECT_NE(errors.find("fonts-noto-cjk"), std::string::npos) << errors;
    Draw();
    // The label is still enabled, so an untouched window means its text was skipped.
    EXPECT_EQ(CountNot(kBackground, {0, 0, 320, 180}), 0);
    eng::TextStyle style;
    EXPECT_GT(eng::TextMetrics::Measure("abc", style, 0).x, 0) << "layout falls back to estimates";
}

// A machine without a CJK font (this fontconfig set-up rejects every face with Japanese or
// Korean): the alphabetic languages still draw in a sans face, and Japanese and Korean are
// known not to.
TEST_F(TextTest, WithoutACjkFontTheAlphabeticScriptsStillDraw) {
    // Loads the configuration without scanning fonts. The reject rule has to be added before
    // FcConfigBuildFonts, which applies it while it collects the faces.
    FcConfig* config = FcInitLoadConfig();
    const char* rejectCjk = R"(<?xml version="1.0"?><fontconfig><selectfont><rejectfont>
        <pattern><patelt name="lang"><string>ja</string></patelt></pattern>
        <pattern><patelt name="lang"><string>ko</string></patelt></pattern>
        </rejectfont></selectfont></fontconfig>)";
    ASSERT_TRUE(FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rejectCjk),
                                               FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(config));

    // Asks for a family the rule has just rejected, so the drawer must find a substitute in this
    // configuration.
    text().UseFamily("Noto Sans CJK JP", config);
    ASSERT_TRUE(text().HasFont()) << "no sans face with Latin and Cyrillic glyphs is installed";
    using eng::RichText::LineBreaking;
    const eng::TextScript words{.lineBreaking = LineBreaking::Words};
    EXPECT_TRUE(text().CanDraw(words));
    EXPECT_FALSE(text().CanDraw({"Noto Sans CJK JP", "ja", LineBreaking::Phrases}));
    EXPECT_FALSE(text().CanDraw({"Noto Sans CJK KR", "ko", LineBreaking::Words}));
    // Plain Latin, Cyrillic and a Latin word with a special letter all have to come from the
    // substitute face.
    for (const char* s : {"Hello", "Привет", "Straße"}) {
        label_->text = s;
        label_->script = words;
        Draw();
        EXPECT_GT(CountNot(kBackground, {20, 20, 200, 60}), 40) << s;
    }

    // Moves the drawer back to the default configuration before the private one is destroyed. The
    // check that follows shows that Korean can be drawn again.
    text().UseFamily("Noto Sans CJK JP");
    FcConfigDestroy(config);
    EXPECT_TRUE(text().CanDraw({"Noto Sans CJK KR", "ko", LineBreaking::Words}))
        << "install fonts-noto-cjk";
}

}  // namespace
