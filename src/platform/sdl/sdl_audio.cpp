#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <mutex>
#include <span>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_manager.h"
#include "platform/log.h"

namespace eng::sdl {
namespace {

// The game's mixer fills SDL's audio device: every effect and the music go through one sum
// with headroom and one limiter. The device's callback runs on the audio thread, hence the
// lock around the mixer.
class LockedMixer : public AudioSink {
  public:
    void PlaySound(const SoundBuffer& s, std::string_view group, int variation,
                   float pan) override {
        std::lock_guard lock(mutex_);
        sink_.PlaySound(s, group, variation, pan);
    }
    void StopSounds() override {
        std::lock_guard lock(mutex_);
        sink_.StopSounds();
    }
    void PlayMusic(const SoundBuffer& m, std::string_view name, bool loop, float fade) override {
        std::lock_guard lock(mutex_);
        sink_.PlayMusic(m, name, loop, fade);
    }
    void StopMusic(float fade) override {
        std::lock_guard lock(mutex_);
        sink_.StopMusic(fade);
    }
    float MusicSecondsLeft() override {
        std::lock_guard lock(mutex_);
        return sink_.MusicSecondsLeft();
    }

    static void Fill(void* self, Uint8* stream, int bytes) {
        auto& me = *static_cast<LockedMixer*>(self);
        std::lock_guard lock(me.mutex_);
        me.mixer_.Render(std::span(reinterpret_cast<std::int16_t*>(stream),
                                   static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
    }
    // Called once the game no longer sends sounds, so nothing plays a buffer it may free later.
    void Clear() {
        std::lock_guard lock(mutex_);
        mixer_.StopSounds();
        mixer_.StopMusic();
    }

  private:
    std::mutex mutex_;
    AudioMixer mixer_;
    MixingAudioSink sink_{mixer_};
};

class AudioBackend : public Module {
  public:
    void Init() override {
        if (device_ == 0 && !failed_) Open();
        if (device_ != 0 && !open_) Attach();
    }
    void BeginFrame() override {
        if (open_) SoundManager::Instance().Update();
    }
    void Shutdown() override {
        failed_ = false;  // a later Init is a fresh start and may warn again
        Detach();
        if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a callback under way
        device_ = 0;
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    // Closing the device makes SDL sleep out its buffers and join its audio thread (or, with
    // no device, the hot-plug thread): 45 ms and more of a quit. Once detached the device
    // only plays silence, and it goes with the process.
    void Exit() override {
        failed_ = false;
        Detach();
    }

  private:
    void Open() {
        if (!subsystem_) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail(SDL_GetError());
            subsystem_ = true;
        }
        // On a failed open the subsystem stays up until Shutdown: quitting it here would wait
        // for the device hot-plug thread (about 100 ms with ALSA) in the middle of start-up.
        // No format changes allowed: SDL converts, and the mixer always renders 16-bit stereo
        // at the synthesizer's rate.
        SDL_AudioSpec want{};
        want.freq = SoundBuffer::kSampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = AudioMixer::kChannels;
        want.samples = 1024;
        want.callback = &LockedMixer::Fill;
        want.userdata = &sink_;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) return Fail(SDL_GetError());
        SDL_PauseAudioDevice(device_, 0);
    }
    void Attach() {
        open_ = true;
        SoundManager::Instance().SetRenderMusicInBackground(true);
        SoundManager::Instance().SetSink(&sink_);
    }
    // From here on the audio thread never reaches into the game: it renders an empty mix.
    void Detach() {
        if (!open_) return;
        SoundManager::Instance().SetSink(nullptr);
        SoundManager::Instance().SetRenderMusicInBackground(false);
        sink_.Clear();
        open_ = false;
    }
    void Fail(const std::string& why) {
        failed_ = true;
        Log::Warning("No audio device (" + why + "): the game runs silent.");
    }

    LockedMixer sink_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;  // SDL's audio subsystem is initialised
    bool open_ = false;       // the game's mixer fills the device
    bool failed_ = false;
};

}  // namespace

Module& AudioModule() {
    static AudioBackend module;
    return module;
}

}  // namespace eng::sdl
