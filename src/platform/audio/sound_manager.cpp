/*
 * Keeps effects, themes and sets by name and feeds one sink from them. An effect goes from Play
 * through Sound, which synthesizes it on first use, to the sink. Music goes from PlayMusic through
 * ChangeMusic, which records the choice in music_, to StartMusicOnSink, which hands over the
 * samples or starts a worker and leaves the rest to Update. So music_ is the theme chosen and
 * onSink_ the one the sink was last given; they differ while a theme is rendering or music is
 * muted. Background rendering and sets advance only if Update keeps being called.
 */
#include "platform/audio/sound_manager.h"

#include "platform/audio/synth.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace eng {

SoundManager& SoundManager::Instance() {
    static SoundManager instance;
    return instance;
}

SoundManager::~SoundManager() {
    // At exit a theme still being rendered is of no more use: the process need not wait for it.
    quitting_ = true;
}

void SoundManager::RegisterGroup(std::string name, std::vector<SynthParams> variations) {
    Group g;
    g.params = std::move(variations);
    g.buffers.resize(g.params.size());
    groups_.insert_or_assign(std::move(name), std::move(g));
}

void SoundManager::RegisterMusic(MusicScore score) {
    std::string name = score.name;
    // A worker may still read the score this one replaces.
    if (auto it = tracks_.find(name); it != tracks_.end() && it->second.rendering.valid())
        it->second.rendering.wait();
    tracks_.insert_or_assign(std::move(name), Track{std::move(score), nullptr, {}});
}

void SoundManager::RegisterMusicSet(std::string name, MusicSet set) {
    sets_.insert_or_assign(std::move(name), Rotation{std::move(set), 0});
}

bool SoundManager::HasGroup(std::string_view name) const {
    return groups_.contains(name);
}
bool SoundManager::HasMusic(std::string_view name) const {
    return tracks_.contains(name);
}

int SoundManager::VariationCount(std::string_view group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? 0 : static_cast<int>(it->second.params.size());
}

SoundManager::Group* SoundManager::FindGroup(std::string_view name) {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second;
}

// The pointer stays the same on later calls, since each buffer sits behind its own unique_ptr;
// registering the group again or calling Reset frees it.
const SoundBuffer* SoundManager::Sound(std::string_view group, int variation) {
    Group* g = FindGroup(group);
    if (!g || variation < 0 || variation >= static_cast<int>(g->params.size())) return nullptr;
    auto& buffer = g->buffers[variation];
    if (!buffer) buffer = std::make_unique<SoundBuffer>(Synthesize(g->params[variation]));
    return buffer.get();
}

bool SoundManager::IsMusicRendered(std::string_view name) const {
    auto it = tracks_.find(name);
    if (it == tracks_.end()) return false;
    const Track& t = it->second;
    return t.buffer || (t.rendering.valid() &&
                        t.rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

const SoundBuffer* SoundManager::Music(std::string_view name) {
    auto it = tracks_.find(name);
    if (it == tracks_.end()) return nullptr;
    Track& t = it->second;
    // Taking the future's result waits for a worker still busy and leaves the future invalid, so
    // from then on the buffer alone tells that the theme is rendered. With no worker it is
    // rendered here, on the calling thread.
    if (!t.buffer)
        t.buffer = std::make_unique<SoundBuffer>(t.rendering.valid() ? t.rendering.get()
                                                                     : RenderMusic(t.score));
    return t.buffer.get();
}

void SoundManager::Update() {
    auto it = tracks_.find(music_);
    if (it == tracks_.end()) return;
    // A valid future means the chosen theme has not reached the sink yet. The zero wait only
    // polls; while music is muted the start does nothing, so the future stays valid for a later
    // frame.
    if (it->second.rendering.valid()) {
        if (it->second.rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            StartMusicOnSink(kMusicFadeSeconds);
        return;
    }
    FollowSet();
}

// The end of a set's theme: it fades out over what is left of the usual fade, and once it has
// stopped the next in turn fades in.
void SoundManager::FollowSet() {
    // Until the sink holds the chosen theme, the time left would be another theme's.
    if (set_.empty() || onSink_ != music_) return;
    const float left = sink_->MusicSecondsLeft();
    if (left > kMusicFadeSeconds) return;
    // If the first frame inside the fade finds 0.4 s left, the sink is told once to fade over 0.4
    // s. fadingOut_ holds back the frames after it until nothing is left and the next theme
    // starts.
    if (left > 0) {
        if (!fadingOut_) sink_->StopMusic(left);
        fadingOut_ = true;
        return;
    }
    ChangeMusic(NextInTurn(sets_.find(set_)->second, true), false, kMusicFadeSeconds);
}

void SoundManager::Prepare() {
    for (auto& [name, g] : groups_)
        for (int i = 0; i < static_cast<int>(g.params.size()); ++i) Sound(name, i);
    for (auto& [name, t] : tracks_) Music(name);
}

void SoundManager::Play(std::string_view group, float pan) {
    Group* g = FindGroup(group);
    if (!g || g->params.empty()) {
        if (warned_.insert(std::string(group)).second)
            Log::Warning("No sound group \"" + std::string(group) + "\"");
        return;
    }
    if (IsSoundsMuted()) return;
    // Only draw from the random source when there is a choice, so adding a sound to the
    // content does not shift every later random draw of a single-variation group.
    int variation = g->params.size() > 1 ? Random::Range(0, static_cast<int>(g->params.size())) : 0;
    // The variation is drawn before the sink is asked, so an inaudible sink uses up the same
    // random draws as an audible one.
    if (sink_->Audible()) sink_->PlaySound(*Sound(group, variation), group, variation, pan);
}

void SoundManager::PlayMusic(std::string_view name, bool loop, float fadeIn) {
    if (auto it = sets_.find(name); it != sets_.end()) {
        if (set_ == name) return;
        set_ = name;
        Rotation& r = it->second;
        // A lead does not move the turn, so the theme that was due comes right after it.
        ChangeMusic(r.set.lead.empty() ? NextInTurn(r, true) : r.set.lead, false, fadeIn);
        return;
    }
    if (!tracks_.contains(name)) return ChangeMusic(std::string(name), loop, fadeIn);  // warns
    // A theme playing as part of a set does not count as the same music: asking for it by name
    // leaves the set and starts it again, as does a different loop flag.
    if (set_.empty() && music_ == name && musicLoops_ == loop) return;
    set_.clear();
    ChangeMusic(std::string(name), loop, fadeIn);
}

// With three themes and a turn of 4 the next is themes[1]; `take` adds one or nothing to the
// count. A set without themes repeats its lead.
std::string SoundManager::NextInTurn(Rotation& r, bool take) {
    if (r.set.themes.empty()) return r.set.lead;
    const std::string& next = r.set.themes[r.turn % r.set.themes.size()];
    r.turn += take;
    return next;
}

void SoundManager::ChangeMusic(std::string name, bool loop, float fadeIn) {
    if (!tracks_.contains(name)) {
        if (warned_.insert(name).second) Log::Warning("No music \"" + name + "\"");
        return;
    }
    music_ = std::move(name);
    musicLoops_ = loop;
    StartMusicOnSink(fadeIn);
}

void SoundManager::StartMusicOnSink(float fadeIn) {
    if (music_.empty() || IsMusicMuted() || !sink_->Audible()) return;
    // The lookup cannot miss: ChangeMusic stores only registered names in music_, and Reset clears
    // both.
    Track& t = tracks_.find(music_)->second;
    const bool ready =
        t.buffer || (t.rendering.valid() &&
                     t.rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    // Returning here leaves the sink and onSink_ as they were; Update comes back once the theme is
    // ready.
    if (!ready && renderInBackground_) return RenderInBackground(t);
    sink_->PlayMusic(*Music(music_), music_, musicLoops_, fadeIn);
    fadingOut_ = false;
    // A set's next theme is rendered while this one plays, so the change waits for nothing; the
    // theme the sink let go of is dropped (about 5 MB a minute) unless it comes round next.
    const std::string next = set_.empty() ? "" : NextInTurn(sets_.find(set_)->second, false);
    if (onSink_ != music_ && onSink_ != next) FreeMusic(onSink_);
    onSink_ = music_;
    if (auto it = tracks_.find(next); it != tracks_.end() && renderInBackground_)
        RenderInBackground(it->second);
}

// Does nothing for a theme already rendered or under way. The worker's reference to the score
// holds because map nodes do not move when others are added. The async policy matters: a deferred
// task would never report ready to the zero waits that poll it.
void SoundManager::RenderInBackground(Track& t) {
    // The score lives as long as its track; Reset waits for the worker before dropping it.
    if (!t.buffer && !t.rendering.valid())
        t.rendering = std::async(std::launch::async, [&score = t.score, this] {
            return RenderMusic(score, SoundBuffer::kSampleRate, &quitting_);
        });
}

void SoundManager::FreeMusic(std::string_view name) {
    if (auto it = tracks_.find(name); it != tracks_.end()) it->second.buffer.reset();
}

// During a fade the sink still needs the samples, so the buffer and onSink_ stay until another
// theme starts. Without a fade both go at once.
void SoundManager::StopMusicOnSink(float fadeOut) {
    sink_->StopMusic(fadeOut);
    if (fadeOut > 0) return;
    FreeMusic(onSink_);
    onSink_.clear();
}

void SoundManager::StopMusic(float fadeOut) {
    if (music_.empty()) return;
    music_.clear();
    set_.clear();
    if (!IsMusicMuted()) StopMusicOnSink(fadeOut);
}

bool SoundManager::IsMusicMuted() const {
    return Settings::Instance().GetInt(kMusicMutedKey, 0) == 1;
}
bool SoundManager::IsSoundsMuted() const {
    return Settings::Instance().GetInt(kSoundsMutedKey, 0) == 1;
}

void SoundManager::SetMusicMuted(bool muted) {
    bool was = IsMusicMuted();
    Settings::Instance().SetInt(kMusicMutedKey, muted ? 1 : 0);
    if (was == muted || music_.empty()) return;
    if (muted)
        StopMusicOnSink(0);
    else
        StartMusicOnSink(kMusicFadeSeconds);
}

void SoundManager::SetSoundsMuted(bool muted) {
    bool was = IsSoundsMuted();
    Settings::Instance().SetInt(kSoundsMutedKey, muted ? 1 : 0);
    if (muted && !was) sink_->StopSounds();
}

void SoundManager::SetSink(AudioSink* sink) {
    sink_ = sink ? sink : &silent_;
    onSink_.clear();  // the old sink may still play it until its owner clears it
    StartMusicOnSink(0.0f);
}

void SoundManager::Reset() {
    groups_.clear();
    // A future from std::async waits for its worker when destroyed, so this may block until a
    // render has finished.
    tracks_.clear();
    sets_.clear();
    ResetPlayback();
}

void SoundManager::ResetPlayback() {
    warned_.clear();
    music_.clear();
    set_.clear();
    onSink_.clear();
    fadingOut_ = false;
    for (auto& [name, r] : sets_) r.turn = 0;
    musicLoops_ = true;
    sink_ = &silent_;
}

}  // namespace eng
