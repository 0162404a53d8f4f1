#pragma once
// The developer tools' command lines: "--name value" flags read through a table, each bad one
// refused with what it wants, and --help.
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace cd {

template <typename Options>
struct ToolFlag {
    std::string_view name, wants;  // wants: what the value must be, for the message
    bool (*read)(std::string_view, Options&);
    bool takesValue = true;  // false: a switch, read with an empty value
};

// Reads argv[1..] into `options`; false when the command line is refused: an unknown flag, a
// missing value or a value its flag refuses prints "TOOL: ..." on stderr. --help or -h prints
// the tool's help and ends the program.
template <typename Options, std::size_t N>
bool ReadToolFlags(const char* tool, int argc, char** argv, const ToolFlag<Options> (&flags)[N],
                   Options& options, void (*printHelp)()) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--help" || name == "-h") {
            printHelp();
            std::exit(0);
        }
        const ToolFlag<Options>* flag = nullptr;
        for (const ToolFlag<Options>& f : flags)
            if (f.name == name) flag = &f;
        if (!flag) {
            std::fprintf(stderr, "%s: unknown option %s (see --help)\n", tool, argv[i]);
            return false;
        }
        if (!flag->takesValue) {
            flag->read({}, options);
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s: %s needs a value (see --help)\n", tool, argv[i]);
            return false;
        }
        ++i;
        if (!flag->read(argv[i], options)) {
            std::fprintf(stderr, "%s: %s wants %s, not \"%s\"\n", tool, argv[i - 1],
                         std::string(flag->wants).c_str(), argv[i]);
            return false;
        }
    }
    return true;
}

// The whole text as a number within [low, high]; NaN, infinities, signs an unsigned type
// cannot take and values past the type are all refused.
template <typename T>
bool ParseNumber(std::string_view text, T low, T high, T& out) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high))
        return false;
    out = value;
    return true;
}

}  // namespace cd
