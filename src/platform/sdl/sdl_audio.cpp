#include "platform/sdl/sdl_audio.h"

#include <SDL_mixer.h>

#include <mutex>
#include <span>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_manager.h"
#include "platform/log.h"

namespace eng::sdl {
namespace {

// The game's mixer sits behind SDL_mixer's music hook, so SDL_mixer only owns the device:
// every effect and the music go through one sum with headroom and one limiter. The hook runs
// on the audio thread, hence the lock around the mixer.
class HookedMixer : public AudioSink {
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
        auto& me = *static_cast<HookedMixer*>(self);
        std::lock_guard lock(me.mutex_);
        me.mixer_.Render(std::span(reinterpret_cast<std::int16_t*>(stream),
                                   static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
    }
    // Called with the hook removed, so nothing plays a buffer the game may free later.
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
        if (!open_ && !failed_) Open();
        if (open_ && !attached_) Attach();
    }
    void BeginFrame() override {
        if (open_) SoundManager::Instance().Update();
    }
    void Shutdown() override {
        failed_ = false;  // a later Init is a fresh start and may warn again
        Detach();
        if (open_) Mix_CloseAudio();
        open_ = false;
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    // Closing the device makes SDL sleep out two buffers of drain and join its audio thread
    // (or, with no device, the hot-plug thread): 45 ms and more of a quit. Nothing the game
    // owns is played any more, and the device goes with the process.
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
        if (Mix_OpenAudioDevice(SoundBuffer::kSampleRate, AUDIO_S16SYS, AudioMixer::kChannels, 1024,
                                nullptr, 0) != 0)
            return Fail(Mix_GetError());
        open_ = true;
    }
    void Attach() {
        Mix_HookMusic(&HookedMixer::Fill, &sink_);
        attached_ = true;
        SoundManager::Instance().SetRenderMusicInBackground(true);
        SoundManager::Instance().SetSink(&sink_);
    }
    // Once the hook is off the audio thread never calls into the game again.
    void Detach() {
        if (!attached_) return;
        SoundManager::Instance().SetSink(nullptr);
        SoundManager::Instance().SetRenderMusicInBackground(false);
        Mix_HookMusic(nullptr, nullptr);
        sink_.Clear();
        attached_ = false;
    }

    void Fail(const std::string& why) {
        failed_ = true;
        Log::Warning("No audio device (" + why + "): the game runs silent.");
    }

    HookedMixer sink_;
    bool subsystem_ = false;  // SDL's audio subsystem is initialised
    bool open_ = false;
    bool attached_ = false;  // the game's mixer fills the device
    bool failed_ = false;
};

}  // namespace

Module& AudioModule() {
    static AudioBackend module;
    return module;
}

}  // namespace eng::sdl
