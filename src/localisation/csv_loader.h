#pragma once
// Reader of the localisation table: one comma-separated text, a header row of quoted language
// cells and one row per text key. Each call reads one language's column from the whole text.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cd {

class CSVLoader {
  public:
    using Dictionary = std::unordered_map<std::string, std::string>;

    // The table text (UTF-8). LoadCSV fills it; tests and tools may set it directly.
    std::string csvFile;
    // The table's punctuation; all three are ASCII, so splitting UTF-8 bytes is safe.
    char lineSeparator = '\n';
    char surround = '"';
    std::array<std::string_view, 1> fieldSeparator = {"\",\""};

    // Loads the packaged text resource "Localization". A missing resource leaves the table
    // empty, logs a warning and returns false.
    bool LoadCSV();

    // The lowest header cell index that contains `attributeId`, or nothing when no cell does.
    std::optional<std::size_t> FindColumn(std::string_view attributeId) const;

    // Key to text for the column whose header cell contains `attributeId`. Rows too short for
    // that column are skipped, the first row of a repeated key wins, and a header without the
    // id gives an empty dictionary.
    Dictionary GetDictionaryValues(std::string_view attributeId) const;
};

}  // namespace cd
