/*
 * Checked reading of the sound data, shared by the music scores and the sound groups. The small
 * readers each return a valid value or throw Malformed with a message that says where and what.
 * ReadEntries walks the named entries of a file, hands each to a callback, and turns the first
 * Malformed into one logged error and a false result.
 */
#include "content/sounds/sound_json.h"

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "platform/log.h"
#include "platform/resources.h"

namespace cd::content::sound_json {

float Number(const json& value, std::string_view key, float min, float max,
             const std::string& where) {
    const std::string field = where + ": \"" + std::string(key) + "\"";
    if (!value.is_number()) throw Malformed(field + " must be a number, not " + value.dump());
    // The range, both ends included, is checked as a double before narrowing, so 1e300 is refused
    // instead of overflowing the float.
    const double v = value.get<double>();
    if (!std::isfinite(v) || v < min || v > max)
        throw Malformed(field + " is " + value.dump() + ", outside " + json(min).dump() + ".." +
                        json(max).dump());
    return static_cast<float>(v);
}

std::uint32_t WholeNumber(const json& value, std::string_view key, std::uint32_t min,
                          std::uint32_t max, const std::string& where) {
    // Negative numbers and ones with a fraction part, even 3.0, are not unsigned and fail here.
    // The comparison is made in 64 bits, so 4294967296 is refused rather than cut down to 0.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() < min ||
        value.get<std::uint64_t>() > max)
        throw Malformed(where + ": \"" + std::string(key) + "\" must be a whole number " +
                        std::to_string(min) + ".." + std::to_string(max));
    return static_cast<std::uint32_t>(value.get<std::uint64_t>());
}

std::string Text(const json& value, std::string_view key, const std::string& where) {
    // The type is tested first because get_ref throws an error of the JSON library's own on a
    // mismatch, not Malformed.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        throw Malformed(where + ": \"" + std::string(key) + "\" must be a non-empty text");
    return value.get<std::string>();
}

eng::Wave WaveNamed(const json& value, const std::string& where) {
    static constexpr std::array<std::pair<std::string_view, eng::Wave>, 5> kWaves{{
        {"square", eng::Wave::Square},
        {"saw", eng::Wave::Saw},
        {"sine", eng::Wave::Sine},
        {"triangle", eng::Wave::Triangle},
        {"noise", eng::Wave::Noise},
    }};
    // Names must match exactly, capitals included; a value that is not text falls through to the
    // same error as an unknown name.
    if (value.is_string())
        for (auto [name, wave] : kWaves)
            if (value.get_ref<const std::string&>() == name) return wave;
    throw Malformed(where + ": unknown wave " + value.dump() +
                    " (square, saw, sine, triangle or noise)");
}

// The result points into the object passed in, so it is good only as long as that object lives.
const json& List(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->empty())
        throw Malformed(where + ": \"" + key + "\" must be a non-empty list");
    return *it;
}

bool ReadEntries(std::string_view text, std::string_view what, const char* listKey,
                 const char* entryKind,
                 const std::function<void(const json& entry, std::string name,
                                          const std::string& where)>& each) {
    // Returns false so that each failure can log and leave in one statement.
    auto fail = [&](std::string_view problem) {
        eng::Log::Error(std::string(what) +
                        " are malformed, none are used: " + std::string(problem));
        return false;
    };
    // With exceptions off, bad syntax comes back as a discarded value, which has to be tested
    // before anything else is done with it.
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return fail("not valid JSON");
    // The callback runs inside this try, so what it throws as Malformed is handled here too.
    // Entries before the bad one have already been handed over by then, and a caller that gets
    // false must drop them.
    try {
        if (!doc.is_object())
            throw Malformed(std::string("the file must hold an object with \"") + listKey + "\"");
        std::set<std::string, std::less<>> names;
        for (const json& entry : List(doc, listKey, "the file")) {
            const std::string kind = entryKind;
            if (!entry.is_object())
                throw Malformed("a " + kind + " must be an object, not " + entry.dump());
            auto name = entry.find("name");
            if (name == entry.end()) throw Malformed("a " + kind + " without a \"name\"");
            std::string n = Text(*name, "name", "a " + kind);
            // Built before the name is moved into the callback, which would leave n without its
            // text.
            const std::string where = kind + " \"" + n + "\"";
            if (!names.insert(n).second) throw Malformed(where + " appears twice");
            each(entry, std::move(n), where);
        }
        return true;
    } catch (const Malformed& e) {
        return fail(e.what());
    }
}

// Returns null once the error is logged, so the caller has to test the result before using it.
const std::string* Packaged(const char* resource) {
    const std::string* text = eng::Resources::Find(resource);
    if (!text)
        eng::Log::Error(std::string("the sound data \"") + resource +
                        "\" is not packaged; it stays silent");
    return text;
}

}  // namespace cd::content::sound_json
