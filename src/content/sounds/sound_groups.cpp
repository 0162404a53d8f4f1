/*
 * Reads sound presets and expands each into a group of variations for the synthesiser.
 * SoundGroups() joins the main packaged file with extra files, whose names SoundGroupsRegistration
 * objects have put in a shared set. Registration only notes a name; the files are read at the
 * first SoundGroups() call, so a name added after that has no effect.
 */
#include <array>
#include <limits>
#include <set>
#include <string>

#include "content/sounds/sound_json.h"
#include "content/sounds/sound_library.h"

namespace cd::content {
namespace {

using eng::SynthParams;
using namespace sound_json;

// In effect no limit, yet still finite, so a number too large for a float is refused before it is
// narrowed.
constexpr float kAny = std::numeric_limits<float>::max();
constexpr float kLongest = 10;  // seconds, per envelope stage

constexpr std::array<FloatField<SynthParams>, 17> kFields{{
    {"attack", &SynthParams::attack, 0, kLongest},
    {"sustain", &SynthParams::sustain, 0, kLongest},
    {"punch", &SynthParams::punch, 0, 1},
    {"decay", &SynthParams::decay, 0, kLongest},
    {"frequency", &SynthParams::frequency, 1, 20000},
    {"slide", &SynthParams::slide, -kAny, kAny},
    {"deltaSlide", &SynthParams::deltaSlide, -kAny, kAny},
    {"minFrequency", &SynthParams::minFrequency, 0, 20000},
    {"vibratoDepth", &SynthParams::vibratoDepth, 0, 1},
    {"vibratoSpeed", &SynthParams::vibratoSpeed, 0, 20000},
    {"arpeggioTime", &SynthParams::arpeggioTime, 0, kLongest},
    {"arpeggioFactor", &SynthParams::arpeggioFactor, 0, 100},
    {"duty", &SynthParams::duty, 0, 1},
    {"dutySweep", &SynthParams::dutySweep, -kAny, kAny},
    {"lowPass", &SynthParams::lowPass, 0, 20000},
    {"highPass", &SynthParams::highPass, 0, 20000},
    {"volume", &SynthParams::volume, 0, 1},
}};

// One preset; "pitches" makes a variation per factor (the frequency times it, the next noise
// seed), so repeats do not sound mechanical.
SoundGroupDef ReadGroup(const json& g, std::string name, const std::string& where) {
    SoundGroupDef def{std::move(name), {}};
    SynthParams p;
    // Without "pitches" the single factor 1 gives one variation, the preset as written.
    std::vector<float> pitches{1};
    for (const auto& [key, value] : g.items()) {
        if (key == "name") continue;
        if (key == "wave") {
            p.wave = WaveNamed(value, where);
        } else if (key == "seed") {
            p.seed = WholeNumber(value, key, 0, 0xffffffffu, where);
        } else if (key == "pitches") {
            // The list replaces the default, so the unshifted sound is kept only if the list has a
            // 1 in it.
            pitches.clear();
            for (const json& f : List(g, "pitches", where))
                pitches.push_back(Number(f, "pitches", 0.01f, 100, where));
        } else if (!ReadFloatField<SynthParams>(kFields, key, value, p, where)) {
            throw Malformed(where + ": unknown field \"" + key + "\"");
        }
    }
    // Runs after all fields are read, as the frequency or seed may come later than "pitches".
    // Frequency 400, seed 7 and pitches 1 and 1.5 give 400 with seed 7 and 600 with seed 8.
    for (float factor : pitches) {
        SynthParams v = p;
        v.frequency *= factor;
        v.seed = p.seed + static_cast<std::uint32_t>(def.variations.size());
        def.variations.push_back(v);
    }
    return def;
}

// Filled before main runs, so only read once it has started.
std::set<std::string>& OwnSoundFiles() {
    // Being local to the function, the set exists by the time the first registration needs it,
    // whatever order the source files are initialised in. It also drops repeated names and sorts
    // the rest, so the order of the groups does not depend on that order either.
    static std::set<std::string> resources;
    return resources;
}

}  // namespace

std::optional<std::vector<SoundGroupDef>> ReadSoundGroups(std::string_view text) {
    return ReadNamedList(text, "sound groups", "groups", "group", ReadGroup);
}

SoundGroupsRegistration::SoundGroupsRegistration(const char* resource) {
    OwnSoundFiles().insert(resource);
}

const std::vector<SoundGroupDef>& SoundGroups() {
    static const std::vector<SoundGroupDef> groups = [] {
        auto all = ReadPackaged(kSoundGroupsResource, ReadSoundGroups);
        // The main file's groups come first, then those of the extra files in order of resource
        // name.
        for (const std::string& resource : OwnSoundFiles()) {
            auto own = ReadPackaged(resource.c_str(), ReadSoundGroups);
            all.insert(all.end(), own.begin(), own.end());
        }
        return all;
    }();
    return groups;
}

}  // namespace cd::content
