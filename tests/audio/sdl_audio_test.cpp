/*
 * Runs the audio module against SDL drivers chosen through the environment and checks what the
 * shared sound manager then plays into. Each test sets SDL_AUDIODRIVER before Init, since SDL
 * reads it when audio starts. A silent sink in the manager means no device is in use, and another
 * sink means sounds go through the mixer to SDL. The last test goes further and reads back the
 * samples that the disk driver wrote.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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
        // Copied into a string because the pointer from getenv may stop being valid once a test
        // calls setenv.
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
    // The module goes down first, also for tests that already shut it down, so Shutdown must bear
    // a second call. The log sink holds `this` and has to be cleared before the members it writes
    // to are destroyed.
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
    // The second Init fails like the first but must not warn again, and neither may the plays that
    // follow.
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
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    AudioModule().Shutdown();
    EXPECT_NE(dynamic_cast<SilentAudioSink*>(&manager.sink()), nullptr);
}

// At the game's exit the device is left to the process's end, but the game's mixer is let go:
// nothing it owns is played from the audio thread after that, and a later start plays again.
TEST_F(SdlAudioTest, ExitLetsGoOfTheMixerAndALaterStartPlaysAgain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioModule().Init();
    manager.PlayMusic("song");
    AudioModule().Exit();
    EXPECT_NE(dynamic_cast<SilentAudioSink*>(&manager.sink()), nullptr);
    // Init after Exit has to put a working sink back in place of the silent one that Exit left.
    AudioModule().Init();
    EXPECT_EQ(dynamic_cast<SilentAudioSink*>(&manager.sink()), nullptr);
    manager.Play("blip");
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// What the device really got: the disk driver writes it to a file. Effects stacked on the music
// are heard and never reach full scale.
TEST_F(SdlAudioTest, TheDeviceHearsTheMixWithoutClipping) {
    const std::string file = ::testing::TempDir() + "sdl_audio_test.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // Both variables must be set before Init, because the disk driver opens its file when the
    // device is opened.
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    SynthParams loud;
    loud.wave = Wave::Square;
    loud.volume = 1;
    loud.sustain = 0.3f;
    manager.RegisterGroup("loud", {loud});
    AudioModule().Init();
    // No fade in, so the music is at its level from the start and overlaps the eight effects.
    manager.PlayMusic("song", true, 0);
    for (int i = 0; i < 8; ++i) manager.Play("loud");
    // The audio thread writes the file while this thread sleeps, for as long as the 0.3 second
    // sustain of the effects. Shutdown then closes the device, so the file is complete before it
    // is read.
    SDL_Delay(300);
    AudioModule().Shutdown();
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    // The division drops an odd last byte, and memcpy turns the bytes into 16-bit samples without
    // reading them through a misaligned pointer.
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    int heard = 0, clipped = 0;
    for (std::int16_t s : samples) {
        heard += std::abs(s) > 1000;
        // A mix pushed past full scale would be pinned to one of these extreme values, so a single
        // such sample fails the test.
        clipped += s == 32767 || s == -32767 || s == -32768;
    }
    EXPECT_GT(heard, 1000);
    EXPECT_EQ(clipped, 0);
}

}  // namespace
}  // namespace eng::sdl
