#include "localisation/csv_loader.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/resources.h"

namespace cd {
namespace {

// Leading spaces and quotes go, then trailing carriage returns and quotes; trailing spaces stay.
std::string_view TrimField(std::string_view field, char surround) {
    std::size_t begin = 0;
    while (begin < field.size() && (field[begin] == ' ' || field[begin] == surround)) ++begin;
    std::size_t end = field.size();
    while (end > begin && (field[end - 1] == '\r' || field[end - 1] == surround)) --end;
    return field.substr(begin, end - begin);
}

// Field 0 and field `column` of one row, or nothing when the row has too few fields. A comma
// splits only when an even number of quotes follows it on the line, so quoted commas stay in
// their field. The scan stops at the wanted column: later fields are never needed.
struct Row {
    std::string_view key;
    std::string_view value;
};
std::optional<Row> SplitRow(std::string_view line, std::size_t column, char surround) {
    const std::size_t totalQuotes =
        static_cast<std::size_t>(std::count(line.begin(), line.end(), surround));
    std::size_t quotesSeen = 0;
    std::size_t fieldIndex = 0;
    std::size_t start = 0;
    Row row;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == surround) {
            ++quotesSeen;
        } else if (c == ',' && (totalQuotes - quotesSeen) % 2 == 0) {
            const std::string_view field = line.substr(start, i - start);
            if (fieldIndex == 0) row.key = field;
            if (fieldIndex == column) {
                row.value = field;
                return row;
            }
            ++fieldIndex;
            start = i + 1;
        }
    }
    const std::string_view last = line.substr(start);
    if (fieldIndex == 0) row.key = last;
    if (fieldIndex != column) return std::nullopt;
    row.value = last;
    return row;
}

std::string_view FirstLine(std::string_view text, char separator) {
    return text.substr(0, text.find(separator));
}

}  // namespace

bool CSVLoader::LoadCSV() {
    if (const std::string* text = eng::Resources::Find("Localization")) {
        csvFile = *text;
        return true;
    }
    csvFile.clear();
    eng::Log::Warning("Localization table is missing; labels show their keys");
    return false;
}

std::optional<std::size_t> CSVLoader::FindColumn(std::string_view attributeId) const {
    const std::string_view header = FirstLine(csvFile, lineSeparator);
    const std::string_view separator = fieldSeparator[0];
    std::size_t start = 0;
    for (std::size_t index = 0;; ++index) {
        const std::size_t end = header.find(separator, start);
        const std::string_view cell = header.substr(start, end - start);
        if (cell.find(attributeId) != std::string_view::npos) return index;
        if (end == std::string_view::npos) return std::nullopt;
        start = end + separator.size();
    }
}

CSVLoader::Dictionary CSVLoader::GetDictionaryValues(std::string_view attributeId) const {
    Dictionary values;
    const std::optional<std::size_t> column = FindColumn(attributeId);
    if (!column) return values;

    const std::string_view text = csvFile;
    values.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), lineSeparator)));
    std::size_t lineStart = text.find(lineSeparator);  // the header is never a row
    while (lineStart != std::string_view::npos) {
        ++lineStart;
        const std::size_t lineEnd = text.find(lineSeparator, lineStart);
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        if (const std::optional<Row> row = SplitRow(line, *column, surround)) {
            values.try_emplace(std::string(TrimField(row->key, surround)),
                               TrimField(row->value, surround));
        }
        lineStart = lineEnd;
    }
    return values;
}

}  // namespace cd
