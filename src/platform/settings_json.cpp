#include "platform/settings_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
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

void AppendDouble(double value, std::string& out) {
    char text[32];
    // Shortest text that reads back as the same double: "0.1", not "0.1000000000000000055".
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    std::string_view written(text, ec == std::errc() ? end - text : 0);
    out.append(written);
    if (written.find_first_of(".e") == std::string_view::npos) {
        out.append(".0");  // keeps 12.0 a floating number in the file, not the integer 12
    }
}

// "key": value, or "key": null without a value.
void AppendEntry(std::string_view key, const Value* value, std::string& out) {
    AppendString(key, out);
    out.append(": ");
    if (!value) {
        out.append("null");
    } else if (const int* i = std::get_if<int>(value)) {
        char text[16];
        auto [end, ec] = std::to_chars(text, text + sizeof text, *i);
        out.append(text, ec == std::errc() ? end : text);
    } else {
        AppendDouble(std::get<double>(*value), out);
    }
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

void AppendChange(std::string_view key, const Value* value, std::string& out) {
    out.push_back('{');
    AppendEntry(key, value, out);
    out.append("}\n");
}

std::size_t ApplyJournal(std::string_view text, Values& values, std::vector<std::string>& dropped) {
    std::size_t done = 0;
    for (std::size_t end; (end = text.find('\n', done)) != std::string_view::npos; done = end + 1) {
        std::string_view line = text.substr(done, end - done);
        nlohmann::json json = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded() || !json.is_object() || json.size() != 1) {
            dropped.push_back("a journal line that is not one change");
            continue;
        }
        const std::string& key = json.begin().key();
        const nlohmann::json& item = json.begin().value();
        if (item.is_null()) {
            values.erase(key);
            continue;
        }
        std::string why;
        if (std::optional<Value> value = Read(item, why)) {
            values.insert_or_assign(key, *value);
        } else {
            dropped.push_back("a change of \"" + key + "\" (its value " + why + ")");
        }
    }
    return done;
}

std::optional<Values> Parse(std::string_view text, std::string& error,
                            std::vector<std::string>& dropped) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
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
