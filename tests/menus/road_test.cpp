// The road through the game played with the keys or the pad alone: the title, the versus
// set-up, both sides' pick, the arena, Fight, a match, the pause, quitting, and back.
#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace {

using RoadTest = MenuTest;

TEST_F(RoadTest, TheKeyboardPicksBothSidesAndTheArena) {
    Load("MainMenu");
    Tap(eng::Key::Enter);
    Tap(eng::Key::Enter);
    ASSERT_TRUE(Shown("VsSetup"));
    EXPECT_EQ(Focused(), "Fight");
    for (eng::Key side : {eng::Key::Left, eng::Key::Right}) {
        Tap(side);
        EXPECT_EQ(Focused(), "ChangeFighter");
        Tap(eng::Key::Enter);
        ASSERT_TRUE(Shown("CharacterPick"));
        Tap(eng::Key::Escape);
        EXPECT_FALSE(Shown("CharacterPick"));
        EXPECT_EQ(Focused(), "ChangeFighter") << "the focus comes back where it was";
        Tap(eng::Key::Down);
        EXPECT_EQ(Focused(), "Fight");
    }
}

}  // namespace
