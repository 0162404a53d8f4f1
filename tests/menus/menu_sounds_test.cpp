// The menus answer the keys with sound: a tick as the focus steps, a click as a button goes
// down, and nothing while the effects are muted.
#include "ui/menu_sounds.h"

#include <gtest/gtest.h>

#include <string>

#include "menu_fixture.h"
#include "platform/audio/audio_sink.h"
#include "platform/audio/sound_manager.h"

namespace {

class MenuSoundsTest : public MenuTest {
  protected:
    MenuSoundsTest() { eng::SoundManager::Instance().SetSink(&sink); }
    ~MenuSoundsTest() override {
        eng::SoundManager::Instance().SetSoundsMuted(false);
        eng::SoundManager::Instance().SetSink(nullptr);
    }
    int Heard(const char* group) const {
        int n = 0;
        for (const auto& s : sink.sounds) n += s.group == group;
        return n;
    }
    eng::RecordingAudioSink sink;
};

TEST_F(MenuSoundsTest, FocusStepsTickAndPressesClickUnlessMuted) {
    Load("MainMenu");
    Tap(eng::Key::Down);
    EXPECT_EQ(Heard(cd::MenuSounds::kMoveGroup), 1);
    Tap(eng::Key::Down);
    Tap(eng::Key::Down);  // past the last row: the focus stays, no tick
    const int moves = Heard(cd::MenuSounds::kMoveGroup);
    EXPECT_EQ(moves, 2);
    Tap(eng::Key::Enter);
    EXPECT_EQ(Heard(cd::MenuSounds::kPressGroup), 1);

    eng::SoundManager::Instance().SetSoundsMuted(true);
    Tap(eng::Key::Escape);
    Tap(eng::Key::Up);
    Tap(eng::Key::Enter);
    EXPECT_EQ(Heard(cd::MenuSounds::kMoveGroup), moves);
    EXPECT_EQ(Heard(cd::MenuSounds::kPressGroup), 1);
}

}  // namespace
