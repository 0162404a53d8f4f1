// Each scene plays its own theme, and each story fight its own: the story's for the first
// level, the boss fight's for the levels between, the wizard's for the last.
#include <gtest/gtest.h>

#include <string>

#include "bosses/story_chain.h"
#include "content/bosses/story_levels.h"
#include "content/sounds/sound_library.h"
#include "match_test_fixture.h"
#include "platform/audio/background_music.h"
#include "platform/audio/sound_manager.h"

namespace cd::testing {
namespace {

using SceneMusic = MatchTest;

std::string ThemeOf(eng::Scene& scene) {
    auto* music = scene.FindFirst<eng::BackgroundMusic>();
    return music ? music->music : "(none)";
}

TEST_F(SceneMusic, TheMenuAndTheVersusMatchPlayTheirThemes) {
    Load("MainMenu");
    EXPECT_EQ(ThemeOf(scene()), content::kMenuMusic);
    Load("VsGame");
    EXPECT_EQ(ThemeOf(scene()), content::kVsMatchMusic);
}

TEST_F(SceneMusic, EachStoryLevelPlaysTheThemeOfItsPlaceInTheChain) {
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
        EXPECT_EQ(ThemeOf(scene()), theme) << "level " << index;
    }
}

// A restart loads the same scene, which asks for the set already playing: the theme goes on. A
// later match goes on with the next theme in turn rather than the first again.
TEST_F(SceneMusic, TheVersusThemesGoOnInTurnAcrossRestartsAndMatches) {
    const eng::SoundManager& sounds = eng::SoundManager::Instance();
    Load("VsGame");
    EXPECT_EQ(sounds.CurrentMusic(), "VsMatchTheme");
    Load("VsGame");
    EXPECT_EQ(sounds.CurrentMusic(), "VsMatchTheme");
    Load("MainMenu");
    EXPECT_EQ(sounds.CurrentMusic(), content::kMenuMusic);
    Load("VsGame");
    EXPECT_EQ(sounds.CurrentMusic(), "VsMatchTheme2");
}

}  // namespace
}  // namespace cd::testing
