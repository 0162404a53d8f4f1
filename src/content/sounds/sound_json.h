#pragma once
// Shared reading of the sound data files. Every field is checked by name, so a typo or a
// wrong type is reported instead of quietly falling back to a default.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth_params.h"

namespace cd::content::sound_json {

using nlohmann::json;

// Thrown while reading one file; ReadEntries turns it into a single error line.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A number field of T, with the range its value must lie in (a sound that would last for
// hours must not reach the synthesizer).
template <class T>
struct FloatField {
    const char* key;
    float T::*member;
    float min, max;
};

float Number(const json& value, std::string_view key, float min, float max,
             const std::string& where);
std::uint32_t WholeNumber(const json& value, std::string_view key, std::uint32_t min,
                          std::uint32_t max, const std::string& where);
std::string Text(const json& value, std::string_view key, const std::string& where);
// "square", "saw", "sine", "triangle" or "noise".
eng::Wave WaveNamed(const json& value, const std::string& where);
// The object's member `key`, which must be a non-empty list.
const json& List(const json& object, const char* key, const std::string& where);

// Sets the field named `key`, when `fields` has one; false for a key it does not know.
template <class T>
bool ReadFloatField(std::span<const FloatField<T>> fields, std::string_view key, const json& value,
                    T& into, const std::string& where) {
    for (const FloatField<T>& f : fields) {
        if (key != f.key) continue;
        into.*f.member = Number(value, key, f.min, f.max, where);
        return true;
    }
    return false;
}

// Reads a file {"<listKey>": [{"name": ..., more fields}, ...]}, handing each entry with its
// name and its `where` (for messages) to `each`; names must be unique. A syntax error or a
// Malformed logs one error line naming `what`, and gives false.
bool ReadEntries(
    std::string_view text, std::string_view what, const char* listKey, const char* entryKind,
    const std::function<void(const json& entry, std::string name, const std::string& where)>& each);

// ReadEntries collecting `readEntry(entry, name, where)` of every entry.
template <class ReadEntry>
auto ReadNamedList(std::string_view text, std::string_view what, const char* listKey,
                   const char* entryKind, ReadEntry readEntry)
    -> std::optional<std::vector<decltype(readEntry(json{}, std::string{}, std::string{}))>> {
    std::vector<decltype(readEntry(json{}, std::string{}, std::string{}))> entries;
    if (!ReadEntries(text, what, listKey, entryKind,
                     [&](const json& entry, std::string name, const std::string& where) {
                         entries.push_back(readEntry(entry, std::move(name), where));
                     }))
        return std::nullopt;
    return entries;
}

// The packaged resource, or null after an error line when it is missing.
const std::string* Packaged(const char* resource);

// The packaged resource as read by `read`; empty when it is missing or malformed, so the game
// goes on silent rather than stopping.
template <class T>
std::vector<T> ReadPackaged(const char* resource,
                            std::optional<std::vector<T>> (*read)(std::string_view)) {
    const std::string* text = Packaged(resource);
    return text ? read(*text).value_or(std::vector<T>{}) : std::vector<T>{};
}

}  // namespace cd::content::sound_json
