// Each story fight plays its own theme: the story's for the first level, the boss fight's for
// the levels between, the wizard's for the last.
#include <gtest/gtest.h>

#include <string>

#include "bosses/story_chain.h"
#include "content/bosses/story_levels.h"
#include "content/sounds/sound_library.h"
#include "match_test_fixture.h"
#include "platform/audio/background_music.h"

namespace cd::testing {
namespace {

using StoryMusic = MatchTest;

TEST_F(StoryMusic, EachLevelPlaysTheThemeOfItsPlaceInTheChain) {
    const StoryChain& story = content::Story();
    ASSERT_GE(story.Levels().size(), 3u);
    const std::pair<std::size_t, std::string> cases[] = {
        {0, content::kStoryMatchMusic},
        {1, content::kBossMusic},
        {story.Levels().size() - 1, content::kWizardMusic},
    };
    for (const auto& [index, theme] : cases) {
        content::TheMatchSetup().mode = GameMode::story;
        content::TheMatchSetup().levelData = story.Levels()[index];
        Load("StoryGame");
        auto* music = scene().FindFirst<eng::BackgroundMusic>();
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->music, theme) << "level " << index;
    }
}

}  // namespace
}  // namespace cd::testing
