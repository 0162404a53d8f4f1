// libFuzzer target for the localisation table reader (the "fuzz" preset builds it).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localisation/csv_loader.h"

namespace {

// The reading rules written the slow, obvious way: a comma splits when the rest of its line
// holds an even number of quotes; trim leading spaces and quotes, then trailing CRs and quotes.
std::vector<std::string> SlowSplit(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ',') continue;
        std::size_t quotes = 0;
        for (std::size_t k = i + 1; k < line.size(); ++k) quotes += line[k] == '"';
        if (quotes % 2 != 0) continue;
        fields.emplace_back(line.substr(start, i - start));
        start = i + 1;
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

std::string SlowTrim(std::string s) {
    s.erase(0, s.find_first_not_of(" \""));
    s.erase(s.find_last_not_of("\r\"") + 1);
    return s;
}

cd::CSVLoader::Dictionary SlowDictionary(std::string_view text, std::size_t column) {
    cd::CSVLoader::Dictionary values;
    std::size_t lineStart = text.find('\n');
    while (lineStart != std::string_view::npos) {
        ++lineStart;
        const std::size_t lineEnd = text.find('\n', lineStart);
        const std::vector<std::string> fields =
            SlowSplit(text.substr(lineStart, lineEnd - lineStart));
        if (column < fields.size())
            values.try_emplace(SlowTrim(fields[0]), SlowTrim(fields[column]));
        lineStart = lineEnd;
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cd::CSVLoader loader;
    loader.csvFile.assign(reinterpret_cast<const char*>(data), size);
    // The eight real ids, plus short ids that fuzzed headers hit often.
    static const char* const kIds[] = {"english",  "russian", "french", "italian", "spanish",
                                       "japanese", "korean",  "german", "a",       ""};
    for (const char* id : kIds) {
        const cd::CSVLoader::Dictionary values = loader.GetDictionaryValues(id);
        const auto column = loader.FindColumn(id);
        if (!column) {
            if (!values.empty()) std::abort();
            continue;
        }
        if (values != SlowDictionary(loader.csvFile, *column)) std::abort();
    }
    return 0;
}
