/*
 * Turns the packaged score data into MusicScore values, checking it strictly on the way. Each
 * voice is read into a VoiceText, which holds either a finished line of notes or named parts. If
 * the score has a form, PlayForm then lays the parts out in order and pads the gaps with rests, so
 * every voice leaves with one flat line of notes. Problems are thrown as Malformed with the place
 * they were found.
 */
#include <algorithm>
#include <array>
#include <map>

#include "content/sounds/sound_json.h"
#include "content/sounds/sound_library.h"

namespace cd::content {
namespace {

using eng::MusicScore;
using eng::MusicVoice;
using namespace sound_json;

// Each row is the field's name in the data, the member it fills, and the lowest and highest value
// accepted.
constexpr std::array<FloatField<MusicVoice>, 4> kVoiceFields{{
    {"volume", &MusicVoice::volume, 0, 1},
    {"duty", &MusicVoice::duty, 0, 1},
    {"release", &MusicVoice::release, 0, 10},
    {"decay", &MusicVoice::decay, 0, 10},
}};

// A voice's notes are written a bar per text, so a score reads like a sheet; the bars play
// one after the other.
std::string ReadBars(const json& v, const char* key, const std::string& where) {
    // A single space goes between bars so that the last step of one does not run into the first of
    // the next: "C4 ." and "E4 ." become "C4 . E4 .".
    std::string notes;
    for (const json& bar : List(v, key, where))
        notes += (notes.empty() ? "" : " ") + Text(bar, key, where);
    return notes;
}

// Counts the places where a step begins, that is a non-space at the start or after a space. Runs
// of spaces therefore add nothing: "C4 .  E4" is three steps.
std::size_t StepCount(std::string_view notes) {
    std::size_t steps = 0;
    for (std::size_t i = 0; i < notes.size(); ++i)
        steps += notes[i] != ' ' && (i == 0 || notes[i - 1] == ' ');
    return steps;
}

// A voice as read: its sound and either its whole line of bars or its parts by name.
struct VoiceText {
    MusicVoice voice;
    std::map<std::string, std::string, std::less<>> parts;
};

// Accepts "bars" and "parts" side by side; a voice with both is turned down later, by PlayForm if
// there is a form and by ReadScore if there is none.
VoiceText ReadVoice(const json& v, const std::string& where) {
    if (!v.is_object()) throw Malformed(where + ": a voice must be an object, not " + v.dump());
    VoiceText out;
    for (const auto& [key, value] : v.items()) {
        if (key == "wave") {
            out.voice.wave = WaveNamed(value, where);
        } else if (key == "bars") {
            // The whole voice is passed, not the value, because List looks the key up itself.
            out.voice.notes = ReadBars(v, "bars", where);
        } else if (key == "parts") {
            if (!value.is_object() || value.empty())
                throw Malformed(where + ": \"parts\" must be an object of bars by part name");
            for (const auto& [part, bars] : value.items())
                out.parts[part] = ReadBars(value, part.c_str(), where + ", part \"" + part + "\"");
        } else if (!ReadFloatField<MusicVoice>(kVoiceFields, key, value, out.voice, where)) {
            throw Malformed(where + ": unknown voice field \"" + key + "\"");
        }
    }
    return out;
}

// A score with a "form" plays its parts in that order, each voice its own bars of the part; a
// voice without a part rests through it. A long theme is written once per section, not once
// per bar of the loop.
void PlayForm(const std::vector<std::string>& form, std::vector<VoiceText>& voices,
              const std::string& where) {
    // The length of each part in steps, as set by the first voice that has it.
    std::map<std::string, std::size_t, std::less<>> steps;
    for (VoiceText& v : voices) {
        if (!v.voice.notes.empty() || v.parts.empty())
            throw Malformed(where + ": with a \"form\", every voice has \"parts\", not \"bars\"");
        for (const auto& [part, notes] : v.parts) {
            // A part outside the form would never be heard, so a misspelt name is reported here.
            if (std::find(form.begin(), form.end(), part) == form.end())
                throw Malformed(where + ": part \"" + part + "\" is not in the form");
            // emplace leaves an existing length alone, so later voices are compared with the
            // first. Voices of unequal length would be out of step with each other for the rest of
            // the score.
            auto [it, first] = steps.emplace(part, StepCount(notes));
            if (!first && it->second != StepCount(notes))
                throw Malformed(where + ": part \"" + part + "\" has voices of different lengths");
        }
    }
    // Once this has passed, steps holds every part of the form, and the lookup below cannot add an
    // empty one.
    for (const std::string& part : form)
        if (!steps.contains(part))
            throw Malformed(where + ": the form names part \"" + part + "\", which no voice has");
    for (VoiceText& v : voices) {
        for (const std::string& part : form) {
            auto it = v.parts.find(part);
            std::string rest;
            // Writes one dot per step as the rest. With the form A, B, A, where A has four steps
            // and B two, a voice with only A gets its A, then ". .", then its A again.
            for (std::size_t i = 0; i < steps[part]; ++i) rest += i ? " ." : ".";
            v.voice.notes +=
                (v.voice.notes.empty() ? "" : " ") + (it != v.parts.end() ? it->second : rest);
        }
    }
}

MusicScore ReadScore(const json& s, std::string name, const std::string& where) {
    MusicScore score;
    score.name = std::move(name);
    std::vector<VoiceText> voices;
    std::vector<std::string> form;
    // Fields are only gathered in this loop. The form is applied after it, when all voices are
    // known, so the order of the fields does not matter.
    for (const auto& [key, value] : s.items()) {
        if (key == "name") continue;
        if (key == "bpm") {
            score.bpm = Number(value, key, 20, 400, where);
        } else if (key == "stepsPerBeat") {
            score.stepsPerBeat = static_cast<int>(WholeNumber(value, key, 1, 16, where));
        } else if (key == "voices") {
            for (const json& v : List(s, "voices", where)) voices.push_back(ReadVoice(v, where));
        } else if (key == "form") {
            for (const json& part : List(s, "form", where))
                form.push_back(Text(part, "form", where));
        } else {
            throw Malformed(where + ": unknown field \"" + key + "\"");
        }
    }
    if (voices.empty()) throw Malformed(where + ": a score without \"voices\"");
    if (!form.empty()) PlayForm(form, voices, where);
    // Every voice must have notes by now, from its own bars or from the form. Only the voice is
    // moved out; its parts are no longer needed.
    for (VoiceText& v : voices) {
        if (!v.parts.empty() && form.empty())
            throw Malformed(where + ": a voice has \"parts\" but the score has no \"form\"");
        if (v.voice.notes.empty()) throw Malformed(where + ": a voice without \"bars\"");
        score.voices.push_back(std::move(v.voice));
    }
    return score;
}

}  // namespace

std::optional<std::vector<MusicScore>> ReadMusicScores(std::string_view text) {
    return ReadNamedList(text, "music scores", "scores", "score", ReadScore);
}

const std::vector<MusicScore>& MusicScores() {
    // Read on the first call and kept, so references to the scores stay valid afterwards.
    static const std::vector<MusicScore> scores =
        ReadPackaged(kMusicScoresResource, ReadMusicScores);
    return scores;
}

}  // namespace cd::content
