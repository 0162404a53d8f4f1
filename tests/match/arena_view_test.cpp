// The arena camera on every screen shape from 9:21 to 21:9: both sides' spawn points show
// with room around them; from 16:9 up the view keeps its authored half height.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "arena/cam.h"
#include "content/arenas/arena_list.h"
#include "content/match_assets.h"
#include "core/level.h"
#include "match_test_fixture.h"
#include "platform/graphics/screen.h"

namespace cd::testing {
namespace {

class ArenaView : public MatchTest {
  protected:
    ~ArenaView() override {
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
    }
};

TEST_F(ArenaView, BothSpawnPlatformsShowOnEveryScreenShape) {
    struct Shape {
        int width, height;
    };
    const Shape shapes[] = {{1080, 2520}, {1080, 2340}, {1024, 768},
                            {1280, 720},  {2400, 1080}, {2520, 1080}};
    ASSERT_GE(content::Arenas().VsLevels().size(), 5u);
    for (const VsLevelData& arena : content::Arenas().VsLevels()) {
        content::TheMatchSetup().vsLevelInst = arena.levelInst;
        for (const Shape& shape : shapes) {
            eng::Screen::width = shape.width;
            eng::Screen::height = shape.height;
            Load("VsGame");
            Step();
            const Cam& cam = *Cam::inst();
            SCOPED_TRACE(arena.levelInst->name + " at " + std::to_string(shape.width) + "x" +
                         std::to_string(shape.height));
            constexpr float kRoom = 1.5f;  // the fighter and its platform around the point
            for (Side side : {Side::left, Side::right}) {
                const eng::Vec2 at = Level::instance()->GetSpawnPos(side) - cam.Position();
                EXPECT_LE(std::fabs(at.x) + kRoom, cam.Width()) << static_cast<int>(side);
                EXPECT_LE(std::fabs(at.y) + kRoom, cam.Height()) << static_cast<int>(side);
            }
            if (shape.width * 9 >= shape.height * 16) {
                EXPECT_FLOAT_EQ(cam.Height(), cam.orthographicSize) << "the authored height";
            }
        }
    }
}

}  // namespace
}  // namespace cd::testing
