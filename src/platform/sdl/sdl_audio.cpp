#include "platform/sdl/sdl_audio.h"

#include <SDL_mixer.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/sound_manager.h"
#include "platform/log.h"

namespace eng::sdl {
namespace {

// A RIFF/WAVE image of a mono 16-bit buffer, so SDL_mixer converts it to the device format.
std::vector<Uint8> WavBytes(const SoundBuffer& sound) {
    const auto dataSize = static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t));
    std::vector<Uint8> out(44 + dataSize);
    Uint8* p = out.data();
    auto put32 = [&p](Uint32 v) {
        for (int i = 0; i < 4; ++i) *p++ = Uint8(v >> (8 * i));
    };
    auto put16 = [&p](Uint16 v) {
        *p++ = Uint8(v);
        *p++ = Uint8(v >> 8);
    };
    auto tag = [&p](const char* t) {
        std::memcpy(p, t, 4);
        p += 4;
    };
    tag("RIFF");
    put32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<Uint32>(sound.sampleRate));
    put32(static_cast<Uint32>(sound.sampleRate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataSize);
    for (std::int16_t s : sound.samples) put16(static_cast<Uint16>(s));
    return out;
}

// Lives in a static; it holds mixer objects only between Init and Shutdown, so nothing is
// left for static destruction to free after SDL has gone.
class MixerSink : public AudioSink {
  public:
    void PlaySound(const SoundBuffer& sound, std::string_view, int) override {
        if (Mix_Chunk* chunk = ChunkFor(sound)) Mix_PlayChannel(-1, chunk, 0);
    }
    void StopSounds() override { Mix_HaltChannel(-1); }
    void PlayMusic(const SoundBuffer& music, std::string_view, bool loop, float fadeIn) override {
        Mix_Music* m = MusicFor(music);
        if (!m) return;
        const int loops = loop ? -1 : 1;
        const int ms = static_cast<int>(fadeIn * 1000);
        if ((ms > 0 ? Mix_FadeInMusic(m, loops, ms) : Mix_PlayMusic(m, loops)) != 0)
            Log::Warning(std::string("Music could not start: ") + Mix_GetError());
    }
    void StopMusic(float fadeOut) override {
        const int ms = static_cast<int>(fadeOut * 1000);
        if (ms <= 0 || !Mix_FadeOutMusic(ms)) Mix_HaltMusic();
    }

    void Release() {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (auto& [buffer, chunk] : chunks_) Mix_FreeChunk(chunk);
        for (auto& [buffer, music] : music_) Mix_FreeMusic(music.music);
        chunks_.clear();
        music_.clear();
    }

  private:
    struct LoadedMusic {
        std::vector<Uint8> bytes;  // streamed from while it plays
        Mix_Music* music = nullptr;
    };

    Mix_Chunk* ChunkFor(const SoundBuffer& sound) {
        if (auto it = chunks_.find(&sound); it != chunks_.end()) return it->second;
        std::vector<Uint8> wav = WavBytes(sound);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
        if (!chunk) Log::Warning(std::string("A sound could not be loaded: ") + Mix_GetError());
        chunks_[&sound] = chunk;  // a failure is remembered too, so it warns once
        return chunk;
    }
    Mix_Music* MusicFor(const SoundBuffer& sound) {
        if (auto it = music_.find(&sound); it != music_.end()) return it->second.music;
        LoadedMusic& loaded = music_[&sound];
        loaded.bytes = WavBytes(sound);
        loaded.music =
            Mix_LoadMUS_RW(SDL_RWFromConstMem(loaded.bytes.data(), int(loaded.bytes.size())), 1);
        if (!loaded.music)
            Log::Warning(std::string("Music could not be loaded: ") + Mix_GetError());
        return loaded.music;
    }

    std::map<const SoundBuffer*, Mix_Chunk*> chunks_;
    std::map<const SoundBuffer*, LoadedMusic> music_;
};

class AudioBackend : public Module {
  public:
    void Init() override {
        if (open_ || failed_) return;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail(SDL_GetError());
        subsystem_ = true;
        // On a failed open the subsystem stays up until Shutdown: quitting it here would wait
        // for the device hot-plug thread (about 100 ms with ALSA) in the middle of start-up.
        if (Mix_OpenAudio(SoundBuffer::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0)
            return Fail(Mix_GetError());
        Mix_AllocateChannels(16);
        open_ = true;
        SoundManager::Instance().SetSink(&sink_);
    }
    void Shutdown() override {
        failed_ = false;  // a later Init is a fresh start and may warn again
        if (open_) {
            SoundManager::Instance().SetSink(nullptr);
            sink_.Release();
            Mix_CloseAudio();
            open_ = false;
        }
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }

  private:
    void Fail(const std::string& why) {
        failed_ = true;
        Log::Warning("No audio device (" + why + "): the game runs silent.");
    }

    MixerSink sink_;
    bool subsystem_ = false;  // SDL's audio subsystem is initialised
    bool open_ = false;
    bool failed_ = false;
};

}  // namespace

Module& AudioModule() {
    static AudioBackend module;
    return module;
}

}  // namespace eng::sdl
