#pragma once
// The settings file format: one JSON object of keys to ints (JSON integers) and floats (JSON
// numbers with a fraction or exponent, so the type survives a reload).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng::settings_json {

using Value = std::variant<int, float>;
using Values = std::map<std::string, Value, std::less<>>;

// JSON strings must be UTF-8; a key that is not would make the whole file unparsable.
bool IsValidUtf8(std::string_view text);

// Appends the object to out; keys must be valid UTF-8 and floats finite.
void AppendObject(const Values& values, std::string& out);

// The values of a settings file, or nullopt with the reason in `error`.
std::optional<Values> Parse(std::string_view text, std::string& error);

}  // namespace eng::settings_json
