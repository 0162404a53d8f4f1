#pragma once
// The sound manager: named sound groups (each with one or more variations, one chosen at
// random when played), one music channel playing a theme or a set of themes in turn, and the
// persistent music-muted and effects-muted flags ("isMusicMuted", "isSoundsMuted" in the stored
// settings).
//
// Sounds are registered as parameters and synthesized on first use, so start-up stays fast;
// Prepare() synthesizes everything ahead (a loading screen may call it).
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_sink.h"
#include "platform/audio/music.h"
#include "platform/audio/synth_params.h"
#include "platform/stored_keys.h"

namespace eng {

class SoundManager {
  public:
    static constexpr float kMusicFadeSeconds = 0.5f;

    static constexpr const char* kMusicMutedKey = stored::kMusicMuted;
    static constexpr const char* kSoundsMutedKey = stored::kSoundsMuted;

    static SoundManager& Instance();
    ~SoundManager();

    // --- content
    void RegisterGroup(std::string name, std::vector<SynthParams> variations);
    void RegisterMusic(MusicScore score);
    void RegisterMusicSet(std::string name, MusicSet set);
    bool HasGroup(std::string_view name) const;
    bool HasMusic(std::string_view name) const;
    int VariationCount(std::string_view group) const;
    // The samples of one variation (synthesized now if needed); null for an unknown one.
    const SoundBuffer* Sound(std::string_view group, int variation);
    const SoundBuffer* Music(std::string_view name);
    // Whether a theme's samples are held now: only the one playing and the one due next are.
    bool IsMusicRendered(std::string_view name) const;
    void Prepare();

    // --- playing
    // Plays one variation picked with the game's random source, placed at `pan` (-1 left,
    // 1 right). Ignored while effects are muted; an unknown group gives one warning per name.
    void Play(std::string_view group, float pan = 0);
    // Starts music on its channel (looping by default). The same music already playing goes
    // on undisturbed. While music is muted nothing is heard, but the choice is kept and heard
    // on unmuting. `name` may be a set: its turn goes on, and the set already playing goes on.
    void PlayMusic(std::string_view name, bool loop = true,
                   float fadeInSeconds = kMusicFadeSeconds);
    void StopMusic(float fadeOutSeconds = kMusicFadeSeconds);
    // The theme now chosen (of the set, if one plays).
    const std::string& CurrentMusic() const { return music_; }

    // --- persistent flags: read from and written to the stored settings each time
    bool IsMusicMuted() const;
    bool IsSoundsMuted() const;
    void SetMusicMuted(bool muted);
    void SetSoundsMuted(bool muted);

    // --- backend
    // Not owned; null restores the silent sink. The current music restarts on the new sink.
    void SetSink(AudioSink* sink);
    // A theme lasts a minute and takes a tenth of a second to render. With this on, music not
    // yet rendered is rendered on a worker thread and handed to the sink by the first Update
    // after it is ready, so a scene's first frame never waits for it. Off: at once (tests).
    void SetRenderMusicInBackground(bool on) { renderInBackground_ = on; }
    // Once a frame: starts the music whose rendering has finished, and at the end of a set's
    // theme fades it out and starts the next in turn.
    void Update();
    AudioSink& sink() const { return *sink_; }
    // Forgets the content and the music (tests).
    void Reset();
    // Forgets what is playing and where to (the silent sink), keeping the content (between
    // tests, which register the content once).
    void ResetPlayback();

  private:
    struct Group {
        std::vector<SynthParams> params;
        std::vector<std::unique_ptr<SoundBuffer>> buffers;  // null until synthesized
    };
    struct Track {
        MusicScore score;
        std::unique_ptr<SoundBuffer> buffer;
        std::future<SoundBuffer> rendering;  // valid while a worker renders it
    };
    struct Rotation {
        MusicSet set;
        std::size_t turn = 0;  // counts every theme begun, so it indexes the next one
    };
    Group* FindGroup(std::string_view name);
    void ChangeMusic(std::string name, bool loop, float fadeIn);
    void StartMusicOnSink(float fadeIn);
    // The set's next theme; `take` moves the turn on past it.
    static std::string NextInTurn(Rotation& rotation, bool take);
    void RenderInBackground(Track& track);
    void FreeMusic(std::string_view name);
    void StopMusicOnSink(float fadeOut);
    void FollowSet();

    std::map<std::string, Group, std::less<>> groups_;
    std::map<std::string, Track, std::less<>> tracks_;
    std::map<std::string, Rotation, std::less<>> sets_;
    std::set<std::string, std::less<>> warned_;
    std::string music_;
    std::string set_;         // the set `music_` belongs to; empty for a theme on its own
    std::string onSink_;      // the theme the sink holds, fading out or playing; empty for none
    bool fadingOut_ = false;  // the sink fades out the end of a set's theme
    bool musicLoops_ = true;
    bool renderInBackground_ = false;
    std::atomic<bool> quitting_{false};  // a worker still rendering stops at its next note
    SilentAudioSink silent_;
    AudioSink* sink_ = &silent_;
};

}  // namespace eng
