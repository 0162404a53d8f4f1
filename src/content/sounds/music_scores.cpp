#include <array>

#include "content/sounds/sound_json.h"
#include "content/sounds/sound_library.h"

namespace cd::content {
namespace {

using eng::MusicScore;
using eng::MusicVoice;
using namespace sound_json;

constexpr std::array<FloatField<MusicVoice>, 4> kVoiceFields{{
    {"volume", &MusicVoice::volume, 0, 1},
    {"duty", &MusicVoice::duty, 0, 1},
    {"release", &MusicVoice::release, 0, 10},
    {"decay", &MusicVoice::decay, 0, 10},
}};

// A voice's notes are written a bar per text, so a score reads like a sheet; the bars play
// one after the other.
MusicVoice ReadVoice(const json& v, const std::string& where) {
    if (!v.is_object()) throw Malformed(where + ": a voice must be an object, not " + v.dump());
    MusicVoice voice;
    for (const auto& [key, value] : v.items()) {
        if (key == "wave") {
            voice.wave = WaveNamed(value, where);
        } else if (key == "bars") {
            for (const json& bar : List(v, "bars", where))
                voice.notes += (voice.notes.empty() ? "" : " ") + Text(bar, "bars", where);
        } else if (!ReadFloatField<MusicVoice>(kVoiceFields, key, value, voice, where)) {
            throw Malformed(where + ": unknown voice field \"" + key + "\"");
        }
    }
    if (voice.notes.empty()) throw Malformed(where + ": a voice without \"bars\"");
    return voice;
}

MusicScore ReadScore(const json& s, std::string name, const std::string& where) {
    MusicScore score;
    score.name = std::move(name);
    for (const auto& [key, value] : s.items()) {
        if (key == "name") continue;
        if (key == "bpm") {
            score.bpm = Number(value, key, 20, 400, where);
        } else if (key == "stepsPerBeat") {
            score.stepsPerBeat = static_cast<int>(WholeNumber(value, key, 1, 16, where));
        } else if (key == "voices") {
            for (const json& v : List(s, "voices", where))
                score.voices.push_back(ReadVoice(v, where));
        } else {
            throw Malformed(where + ": unknown field \"" + key + "\"");
        }
    }
    if (score.voices.empty()) throw Malformed(where + ": a score without \"voices\"");
    return score;
}

}  // namespace

std::optional<std::vector<MusicScore>> ReadMusicScores(std::string_view text) {
    return ReadNamedList(text, "music scores", "scores", "score", ReadScore);
}

const std::vector<MusicScore>& MusicScores() {
    static const std::vector<MusicScore> scores =
        ReadPackaged(kMusicScoresResource, ReadMusicScores);
    return scores;
}

}  // namespace cd::content
