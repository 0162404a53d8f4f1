// Every story caption, in every language, laid out with the real fonts at 1280x720: its text,
// outline and all, stays inside its band, which is inside the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "localisation/localization_system.h"
#include "match/match_test_fixture.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/sdl/sdl_display.h"

namespace cd::testing {
namespace {

// Loads the two narrative scenes in each language on an offscreen display and measures their
// captions with its fonts. For each caption the test checks three nested rectangles: the text's
// box in its band, the band on the screen, and the text as drawn, outline included, in the band.
class CaptionFit : public MatchTest {
  protected:
    CaptionFit() {
        eng::sdl::DisplayOptions o;
        o.width = 1280, o.height = 720, o.sizeGiven = true, o.offscreen = true;
        display_ = std::make_unique<eng::sdl::Display>(o);  // its fonts measure the text
    }
    // The language is global state, so it goes back to index 0 for the tests that follow.
    ~CaptionFit() override { LocalizationSystem::SetCurrentLanguageIndex(0); }
    // A fatal failure here keeps the test body from running with a display that did not open.
    void SetUp() override { ASSERT_TRUE(display_->ok()) << display_->error(); }

    std::unique_ptr<eng::sdl::Display> display_;
};

// Touching edges count as inside, with no tolerance: an inner right edge at 150 fits an outer one
// at 150, but 150.5 does not.
bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST_F(CaptionFit, EveryCaptionFitsItsBandInEveryLanguage) {
    const eng::Rect screen{0, 0, 1280, 720};
    for (int language = 0; language < LocalizationSystem::kLanguageCount; ++language) {
        // Set before the scenes load, so their captions come up in this language.
        LocalizationSystem::SetCurrentLanguageIndex(language);
        for (const char* scene_name : {"IntroNarrative", "OutroNarrative"}) {
            ASSERT_TRUE(runtime().LoadSceneNow(scene_name));
            Step();
            eng::Entity* captions = scene().FindEntity("Captions");
            ASSERT_NE(captions, nullptr);
            int lines = 0;
            for (eng::UILabel* label : captions->GetComponentsInChildren<eng::UILabel>(true)) {
                eng::Entity* band = label->entity().parent();
                // Only a label named "Text" counts as a caption, and its parent is taken as the
                // band.
                if (label->entity().name != "Text" || !band) continue;
                ++lines;
                SCOPED_TRACE(std::string(scene_name) + " " + band->name + " in language " +
                             std::to_string(language) + ": " + label->text);
                const eng::Rect box = label->GetComponent<eng::UIRect>()->ScreenBounds();
                const eng::Rect bandBox = band->GetComponent<eng::UIRect>()->ScreenBounds();
                EXPECT_TRUE(Inside(box, bandBox)) << "the text's box inside its band";
                EXPECT_TRUE(Inside(bandBox, screen)) << "the band on screen";
                // The drawn text, its outline included, centred in its box.
                const eng::Vec2 laidOut = label->PreferredSize(box.w);
                // The outline adds its width on both sides: 3 px makes the drawn text 6 px wider
                // and taller.
                const float ring = 2 * label->style.outlinePx;
                // In a box at x 100, 400 wide, text 300 wide with a ring of 6 starts at 100 + (400
                // - 306) / 2 = 147 and ends at 453. Text larger than its box gives a negative
                // offset and sticks out evenly on both sides.
                const eng::Rect drawn{box.x + (box.w - laidOut.x - ring) / 2,
                                      box.y + (box.h - laidOut.y - ring) / 2, laidOut.x + ring,
                                      laidOut.y + ring};
                EXPECT_TRUE(Inside(drawn, bandBox))
                    << "drawn " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h
                    << " in a band at " << bandBox.x << "," << bandBox.y << " " << bandBox.w << "x"
                    << bandBox.h;
            }
            // Without this, a scene whose labels were renamed would pass with nothing checked.
            EXPECT_GT(lines, 0) << scene_name;
        }
    }
}

}  // namespace
}  // namespace cd::testing
