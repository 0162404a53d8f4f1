// The same fighter on both sides is told apart: each wears a ring in its side's colour and
// its side's marker over its head.
#include <gtest/gtest.h>

#include "content/art/palette.h"
#include "content/match_assets.h"
#include "match_test_fixture.h"
#include "platform/graphics/sprite_renderer.h"

namespace cd::testing {
namespace {

using MirrorMatch = MatchTest;

TEST_F(MirrorMatch, EachSideWearsItsOwnColourAndMarker) {
    Load("VsGame");
    content::Values(Side::right).fighter.value = content::Values(Side::left).fighter.value;
    Press(eng::Key::X);
    Press(eng::Key::N);
    Step();
    const eng::Sprite* markers[2] = {};
    for (Side side : {Side::left, Side::right}) {
        Fighter* f = PlayerOf(side).currentFighter.Get();
        ASSERT_NE(f, nullptr);
        int rings = 0;
        for (eng::SpriteRenderer* r : f->entity().GetComponentsInChildren<eng::SpriteRenderer>()) {
            if (r->entity().name == "outline") {
                ++rings;
                EXPECT_EQ(r->color, side == Side::left ? Palette::kLeft : Palette::kRight);
            }
            if (r->entity().name == "sideMarker") markers[static_cast<int>(side)] = r->sprite;
        }
        EXPECT_EQ(rings, 4);
    }
    EXPECT_NE(markers[0], nullptr);
    EXPECT_NE(markers[0], markers[1]) << "a different marker on each side";
}

}  // namespace
}  // namespace cd::testing
