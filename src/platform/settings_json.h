#pragma once
// The settings file format: one JSON object of keys to ints (JSON integers) and floating
// numbers (JSON numbers with a fraction or exponent, so the type survives a reload). And the
// journal's: one change per line, an object of the keys changed together in the same
// notation, null for a deletion.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng::settings_json {

// Floating numbers are held as doubles, so a coin balance past 2^24 still counts single coins.
using Value = std::variant<int, double>;
using Values = std::map<std::string, Value, std::less<>>;

// JSON strings must be UTF-8; a key that is not would make the whole file unparsable.
bool IsValidUtf8(std::string_view text);

// Whether a floating value can be stored: finite and within the float range, so every stored
// number also reads as a float.
bool IsStorable(double value);

// The double that the float's shortest text reads back as. Holding a float this way keeps its
// short text in the file ("0.1", not "0.10000000149011612") and makes the value in memory the
// value a restart reads.
double ShortestDouble(float value);

// Appends the object to out; keys must be valid UTF-8 and numbers storable.
void AppendObject(const Values& values, std::string& out);
// The length of AppendObject's text, and what one key adds to it, so that a store can keep
// the size of its file in step without writing it out.
std::size_t ObjectBytes(const Values& values);
std::size_t EntryBytes(std::string_view key, const Value& value);

// The values of a settings file, or nullopt with the reason in `error` when the text is not a
// JSON object. A key whose value cannot be held is left out and named in `dropped` with why:
// any but a number, an integer past the int range (however long) or a floating number past
// the float range (however large).
std::optional<Values> Parse(std::string_view text, std::string& error,
                            std::vector<std::string>& dropped);

// Appends one journal line: {"key": value}, or {"key": null} when value is null, and '\n'.
void AppendChange(std::string_view key, const Value* value, std::string& out);
// Appends one journal line changing every key given together: {"a": 1, "b": 2.5} and '\n'.
struct Entry {
    std::string_view key;
    Value value;
};
void AppendChanges(const std::vector<Entry>& entries, std::string& out);

// Applies a journal's lines to `values` in order. A last line without its newline is a write
// cut short and is left out; a whole line that does not read (or holds a value that does not)
// is named in `dropped` and none of it is applied. Returns
// the length of the whole lines, where the next change belongs.
std::size_t ApplyJournal(std::string_view text, Values& values, std::vector<std::string>& dropped);

}  // namespace eng::settings_json
