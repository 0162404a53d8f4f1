#include "platform/settings_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng::settings_json {

namespace {

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

void AppendString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(ch);
        } else if (c < 0x20) {
            out.append("\\u00");
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        } else {
            out.push_back(ch);
        }
    }
    out.push_back('"');
}

// The shortest text of a double that reads back as it, with ".0" on a whole number; a buffer
// of 32 always holds it.
std::string_view DoubleText(double value, char (&text)[32]) {
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    std::size_t length = ec == std::errc() ? static_cast<std::size_t>(end - text) : 0;
    if (std::string_view(text, length).find_first_of(".e") == std::string_view::npos) {
        std::memcpy(text + length, ".0", 2);  // keeps 12.0 a floating number in the file
        length += 2;
    }
    return {text, length};
}

std::string_view IntText(int value, char (&text)[16]) {
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return {text, ec == std::errc() ? static_cast<std::size_t>(end - text) : 0};
}

// "key": value, or "key": null without a value.
void AppendEntry(std::string_view key, const Value* value, std::string& out) {
    AppendString(key, out);
    out.append(": ");
    if (!value) {
        out.append("null");
    } else if (const int* i = std::get_if<int>(value)) {
        char text[16];
        out.append(IntText(*i, text));
    } else {
        // Shortest text that reads back as the same double: "0.1", not "0.1000000000000000055".
        char text[32];
        out.append(DoubleText(std::get<double>(*value), text));
    }
}

// Stand-ins for numbers that the JSON reader cannot take as they are: it gives up on a whole
// text at a number past the double range, and reads an integer past 64 bits as a floating
// number. Put in their place, they let the rest of the text read and their key be dropped for
// what it is. Each is an array, which can stand only where a number can (a string could also
// be a key).
struct StandIn {
    std::string_view json, marker, why;
    bool Is(const nlohmann::json& item) const {
        return item.is_array() && item.size() == 1 && item[0].is_string() &&
               item[0].get_ref<const std::string&>() == marker;
    }
};
constexpr StandIn kPastInt{R"(["\u0000int"])", {"\0int", 4}, "is out of the int range"};
constexpr StandIn kPastFloat{R"(["\u0000float"])", {"\0float", 6}, "is out of the float range"};

// JSON's number grammar, -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?; `integer` when it has
// neither a fraction nor an exponent.
bool IsJsonNumber(std::string_view t, bool& integer) {
    auto digits = [&](std::size_t& i) {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i > from;
    };
    std::size_t i = !t.empty() && t[0] == '-';
    const std::size_t first = i;
    if (!digits(i) || (t[first] == '0' && i - first > 1)) return false;
    integer = i == t.size();
    if (i < t.size() && t[i] == '.' && !digits(++i)) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits(i)) return false;
    }
    return i == t.size();
}

// The stand-in for a number token the reader cannot take, or null when it reads as it is.
const StandIn* StandInFor(std::string_view token) {
    bool integer = false;
    if (!IsJsonNumber(token, integer)) return nullptr;  // the reader refuses it as it would
    const char* end = token.data() + token.size();
    if (integer) {
        std::int64_t signedValue = 0;
        std::uint64_t unsignedValue = 0;
        const bool fits = std::from_chars(token.data(), end, signedValue).ec == std::errc() ||
                          std::from_chars(token.data(), end, unsignedValue).ec == std::errc();
        return fits ? nullptr : &kPastInt;
    }
    double value = 0;
    return std::from_chars(token.data(), end, value).ec == std::errc() ? nullptr : &kPastFloat;
}

// The text with a stand-in string in place of every number the reader cannot take.
std::string WithStandIns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        const char c = text[i];
        if (c == '"') {  // a string goes through whole, escapes and all
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            while (end < text.size() && std::strchr("0123456789+-.eE", text[end]) && text[end])
                ++end;
            if (const StandIn* standIn = StandInFor(text.substr(i, end - i))) {
                out.append(standIn->json);
                i = end;
                continue;
            }
        }
        out.append(text.substr(i, end - i));
        i = end;
    }
    return out;
}

nlohmann::json ReadJson(std::string_view text) {
    return nlohmann::json::parse(WithStandIns(text), nullptr, /*allow_exceptions=*/false);
}

// The value as the store holds it, or nullopt with why it cannot be held.
std::optional<Value> Read(const nlohmann::json& item, std::string& why) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (item.is_number_unsigned()) {
        auto v = item.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(v);
        why = "is out of the int range";
    } else if (item.is_number_integer()) {
        auto v = item.get<std::int64_t>();
        if (v >= kMin && v <= kMax) return static_cast<int>(v);
        why = "is out of the int range";
    } else if (item.is_number_float()) {
        auto v = item.get<double>();
        if (IsStorable(v)) return v;
        why = "is out of the float range";
    } else if (kPastInt.Is(item)) {
        why = kPastInt.why;
    } else if (kPastFloat.Is(item)) {
        why = kPastFloat.why;
    } else {
        why = "is not a number";
    }
    return std::nullopt;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        size_t extra;
        unsigned char low = 0x80, high = 0xBF;  // range of the first continuation byte
        if (c < 0x80) {
            ++i;
            continue;
        } else if (InRange(c, 0xC2, 0xDF)) {
            extra = 1;
        } else if (InRange(c, 0xE0, 0xEF)) {
            extra = 2;
            if (c == 0xE0) low = 0xA0;   // overlong
            if (c == 0xED) high = 0x9F;  // surrogates
        } else if (InRange(c, 0xF0, 0xF4)) {
            extra = 3;
            if (c == 0xF0) low = 0x90;   // overlong
            if (c == 0xF4) high = 0x8F;  // beyond U+10FFFF
        } else {
            return false;
        }
        if (n - i <= extra || !InRange(s[i + 1], low, high)) {
            return false;
        }
        for (size_t k = 2; k <= extra; ++k) {
            if (!InRange(s[i + k], 0x80, 0xBF)) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

bool IsStorable(double value) {
    // Half a float step past the largest float: from here on a value rounds to infinity.
    constexpr double kLimit = double{std::numeric_limits<float>::max()} + 0x1p103;
    return std::isfinite(value) && value > -kLimit && value < kLimit;
}

double ShortestDouble(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double back = value;
    if (ec == std::errc()) std::from_chars(text, end, back);
    return back;
}

void AppendObject(const Values& values, std::string& out) {
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : values) {
        out.append(first ? "\n  " : ",\n  ");
        first = false;
        AppendEntry(key, &value, out);
    }
    out.append(first ? "}\n" : "\n}\n");
}

std::size_t EntryBytes(std::string_view key, const Value& value) {
    std::size_t bytes = std::size(",\n  \"\": ") - 1;
    for (char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        bytes += c == '"' || c == '\\' ? 2 : c < 0x20 ? 6 : 1;
    }
    char intText[16], doubleText[32];
    const int* i = std::get_if<int>(&value);
    return bytes +
           (i ? IntText(*i, intText) : DoubleText(std::get<double>(value), doubleText)).size();
}

std::size_t ObjectBytes(const Values& values) {
    // "{}\n" when empty; else "{" and "\n}\n" less the comma the first entry goes without.
    std::size_t bytes = 3;
    for (const auto& [key, value] : values) bytes += EntryBytes(key, value);
    return bytes;
}

void AppendChange(std::string_view key, const Value* value, std::string& out) {
    out.push_back('{');
    AppendEntry(key, value, out);
    out.append("}\n");
}

void AppendChanges(const std::vector<Entry>& entries, std::string& out) {
    out.push_back('{');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out.append(", ");
        AppendEntry(entries[i].key, &entries[i].value, out);
    }
    out.append("}\n");
}

std::size_t ApplyJournal(std::string_view text, Values& values, std::vector<std::string>& dropped) {
    std::size_t done = 0;
    for (std::size_t end; (end = text.find('\n', done)) != std::string_view::npos; done = end + 1) {
        std::string_view line = text.substr(done, end - done);
        nlohmann::json json = ReadJson(line);
        if (json.is_discarded() || !json.is_object() || json.empty()) {
            dropped.push_back("a journal line that is not a change");
            continue;
        }
        // Every value of the line first: a line is applied whole or not at all.
        std::vector<std::pair<std::string, std::optional<Value>>> change;
        std::string why;
        for (auto it = json.begin(); it != json.end(); ++it) {
            std::optional<Value> value;
            if (!it->is_null() && !(value = Read(*it, why))) {
                dropped.push_back("a change of \"" + it.key() + "\" (its value " + why + ")");
                break;
            }
            change.emplace_back(it.key(), value);
        }
        if (change.size() != json.size()) continue;
        for (auto& [key, value] : change) {
            if (value) {
                values.insert_or_assign(std::move(key), *value);
            } else {
                values.erase(key);
            }
        }
    }
    return done;
}

std::optional<Values> Parse(std::string_view text, std::string& error,
                            std::vector<std::string>& dropped) {
    nlohmann::json json = ReadJson(text);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, item] : json.items()) {
        std::string why;
        if (std::optional<Value> value = Read(item, why)) {
            values.emplace(key, *value);
        } else {
            dropped.push_back("\"" + key + "\" (its value " + why + ")");
        }
    }
    return values;
}

}  // namespace eng::settings_json
