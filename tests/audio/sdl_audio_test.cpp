#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/sound_manager.h"
#include "platform/log.h"

namespace eng::sdl {
namespace {

class SdlAudioTest : public ::testing::Test {
  protected:
    SdlAudioTest() {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        saved = driver ? driver : "";
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
        SynthParams p;
        p.sustain = p.decay = 0.05f;
        manager.RegisterGroup("blip", {p});
        MusicScore song;
        song.name = "song";
        song.voices = {{Wave::Triangle, 0.3f, 0.5f, 0.02f, 0, "C4 E4 G4 E4"}};
        manager.RegisterMusic(song);
    }
    ~SdlAudioTest() override {
        AudioModule().Shutdown();
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        Log::SetSink({});
        manager.Reset();
    }

    SoundManager& manager = SoundManager::Instance();
    std::vector<std::string> warnings;
    std::string saved;
};

TEST_F(SdlAudioTest, NoDeviceMeansSilenceAndExactlyOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioModule().Init();
    AudioModule().Init();
    manager.Play("blip");
    manager.PlayMusic("song");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("silent"), std::string::npos);
    EXPECT_NE(dynamic_cast<SilentAudioSink*>(&manager.sink()), nullptr);
}

TEST_F(SdlAudioTest, PlaysThroughTheMixerAndLetsGoOnShutdown) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioModule().Init();
    EXPECT_EQ(dynamic_cast<SilentAudioSink*>(&manager.sink()), nullptr);
    manager.Play("blip");
    manager.PlayMusic("song");
    manager.SetMusicMuted(true);
    manager.SetMusicMuted(false);
    manager.StopMusic(0);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    AudioModule().Shutdown();
    EXPECT_NE(dynamic_cast<SilentAudioSink*>(&manager.sink()), nullptr);
}

}  // namespace
}  // namespace eng::sdl
