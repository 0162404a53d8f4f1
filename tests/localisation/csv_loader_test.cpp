// The table reader: header columns, the quote-aware row split, trimming and row rules.
#include "localisation/csv_loader.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace cd {
namespace {

// Pins down how the table reader turns raw text into one key-to-text dictionary per language. The
// tests put text straight into csvFile, bypassing the resource loader, then ask for a column by
// header name and for the dictionary built from it. Most of them fix one parsing rule with a small
// row of their own. The last one runs awkward rows through the loader and through a
// regular-expression model kept in this file, and requires equal dictionaries. Cell 0 of the
// shared header is the key, so english is column 1 and german column 8.
const std::string kHeader =
    "\"key\",\"english\",\"russian\",\"french\",\"italian\",\"spanish\",\"japanese\",\"korean\","
    "\"german\"\n";

CSVLoader LoaderWith(std::string text) {
    CSVLoader loader;
    loader.csvFile = std::move(text);
    return loader;
}

TEST(CsvHeader, FindsEachLanguageByItsCellAndNothingElse) {
    const CSVLoader loader = LoaderWith(kHeader);
    EXPECT_EQ(loader.FindColumn("english"), 1u);
    EXPECT_EQ(loader.FindColumn("german"), 8u);
    EXPECT_EQ(loader.FindColumn("japanese"), 6u);
    EXPECT_EQ(loader.FindColumn("portuguese"), std::nullopt);
    EXPECT_EQ(loader.FindColumn("English"), std::nullopt) << "the match is case-sensitive";
}

TEST(CsvHeader, SubstringMatchTakesTheLowestCell) {
    // The name is searched for inside each cell, so "english" already matches "english (old)" in
    // cell 1 and the exact cell 2 is not reached. Column 1 of the row is "a". A header name that
    // contains another one must therefore not stand before it.
    const CSVLoader loader = LoaderWith("\"id\",\"english (old)\",\"english\"\r\nk,a,b\r\n");
    EXPECT_EQ(loader.FindColumn("english"), 1u);
    EXPECT_EQ(loader.GetDictionaryValues("english").at("k"), "a");
}

TEST(CsvHeader, OnlyQuoteCommaQuoteSeparatesHeaderCells) {
    // A bare comma inside the header does not start a new cell, so "russian" is still cell 1.
    const CSVLoader loader = LoaderWith("\"key,x\",\"russian\"\nk,a,b\n");
    EXPECT_EQ(loader.FindColumn("russian"), 1u);
    EXPECT_EQ(loader.GetDictionaryValues("russian").at("k"), "a");
}

TEST(CsvHeader, MissingLanguageOrEmptyTableGivesEmptyDictionary) {
    // The header is sound here and the row has data; the language alone is unknown. An unknown
    // column gives an empty dictionary, not an error.
    EXPECT_TRUE(LoaderWith(kHeader + "\"hello\",\"Hello\"\n").GetDictionaryValues("dutch").empty());
    EXPECT_TRUE(LoaderWith("").GetDictionaryValues("english").empty());
    EXPECT_TRUE(LoaderWith("\n\n\n").GetDictionaryValues("english").empty());
}

TEST(CsvRows, QuotedCommasStayInTheirField) {
    const CSVLoader loader = LoaderWith(kHeader +
                                        "\"greeting\",\"Hello, friend, welcome\",\"Привет, друг\"\n"
                                        "plain,one,two\n");
    const auto english = loader.GetDictionaryValues("english");
    EXPECT_EQ(english.at("greeting"), "Hello, friend, welcome");
    // Quotes are optional: a bare row splits at each comma, while the row above keeps the two
    // commas inside its quoted English text.
    EXPECT_EQ(english.at("plain"), "one");
    EXPECT_EQ(loader.GetDictionaryValues("russian").at("greeting"), "Привет, друг");
}

TEST(CsvRows, TrimsLeadingSpacesAndQuotesButKeepsTrailingSpaces) {
    // The two ends follow different rules. Leading spaces and quotes go in one mixed run, so "
    // both " in quotes loses its quote and its space in front, but at the back loses the quote
    // alone and keeps the space.
    const CSVLoader loader = LoaderWith(kHeader + "  \"spaced\",   lead,trail   ,\" both \"\n");
    EXPECT_EQ(loader.GetDictionaryValues("english").at("spaced"), "lead");
    EXPECT_EQ(loader.GetDictionaryValues("russian").at("spaced"), "trail   ");
    EXPECT_EQ(loader.GetDictionaryValues("french").at("spaced"), "both ");
}

TEST(CsvRows, DoubledQuotesAreNotAnEscape) {
    // Doubled quotes inside a text stay doubled, since trimming touches the ends and nothing is
    // unescaped. At an edge the whole run goes, so three quotes on each side of edge leave the
    // bare word.
    const CSVLoader loader =
        LoaderWith(kHeader + "\"q\",\"say \"\"hi\"\" now\",\"\"\"edge\"\"\"\n");
    EXPECT_EQ(loader.GetDictionaryValues("english").at("q"), "say \"\"hi\"\" now");
    EXPECT_EQ(loader.GetDictionaryValues("russian").at("q"), "edge");
}

TEST(CsvRows, CrlfAndLfGiveTheSameTexts) {
    // The rows differ in how they end: a quoted last field, a quoted last field with a comma in
    // it, and a short row. The carriage return lands behind the last field each time, so it must
    // be trimmed together with the closing quote.
    const std::string rows[] = {
        "\"a\",\"A en\",\"A ru\",\"A fr\",\"A it\",\"A es\",\"A ja\",\"A ko\",\"A de\"",
        "b,B en,B ru,B fr,B it,B es,B ja,B ko,\"B, de\"",
        "c,C en,C ru",
    };
    std::string lf = kHeader;
    // Drops the header's own line feed before adding the pair, so that the header line ends in
    // CRLF like the rows.
    std::string crlf = kHeader.substr(0, kHeader.size() - 1) + "\r\n";
    for (const std::string& row : rows) {
        lf += row + "\n";
        crlf += row + "\r\n";
    }
    for (const char* id : {"english", "russian", "french", "german"}) {
        const auto fromLf = LoaderWith(lf).GetDictionaryValues(id);
        const auto fromCrlf = LoaderWith(crlf).GetDictionaryValues(id);
        EXPECT_EQ(fromLf, fromCrlf) << id;
        // Two empty dictionaries would also compare equal, so this makes sure the comparison above
        // had something to compare.
        EXPECT_FALSE(fromLf.empty()) << id;
    }
    EXPECT_EQ(LoaderWith(crlf).GetDictionaryValues("german").at("b"), "B, de");
    EXPECT_EQ(LoaderWith(crlf).GetDictionaryValues("russian").at("c"), "C ru");
}

TEST(CsvRows, FirstRowOfARepeatedKeyWins) {
    const CSVLoader loader = LoaderWith(kHeader + "k,first,\nk,second,second ru\n");
    EXPECT_EQ(loader.GetDictionaryValues("english").at("k"), "first");
    // The first row does have a (empty) Russian field, so it wins there too.
    EXPECT_EQ(loader.GetDictionaryValues("russian").at("k"), "");
}

TEST(CsvRows, ShortRowIsSkippedOnlyForTheColumnsItLacks) {
    const CSVLoader loader = LoaderWith(kHeader + "short,en,ru\nshort,en2,ru2,fr2\n");
    EXPECT_EQ(loader.GetDictionaryValues("english").at("short"), "en");
    EXPECT_EQ(loader.GetDictionaryValues("russian").at("short"), "ru");
    // The first row is too short for French, so the later row supplies it.
    EXPECT_EQ(loader.GetDictionaryValues("french").at("short"), "fr2");
    // Neither row reaches column 8, so the key is absent from the German dictionary, which differs
    // from being present with an empty text.
    EXPECT_FALSE(loader.GetDictionaryValues("german").contains("short"));
}

TEST(CsvRows, HeaderAndEmptyLinesAddNothing) {
    const auto english = LoaderWith(kHeader + "\nk,v\n\n").GetDictionaryValues("english");
    EXPECT_EQ(english.size(), 1u);
    EXPECT_FALSE(english.contains("key"));
}

TEST(CsvRows, UnbalancedQuoteJoinsTheCommasBeforeIt) {
    // Each comma before the lone quote has an odd number of quotes after it, so it does not
    // split: the row is "k,one,two\"three" and then a field after the last comma.
    const auto english =
        LoaderWith(kHeader + "k,one,two\"three,four\n").GetDictionaryValues("english");
    EXPECT_EQ(english.at("k,one,two\"three"), "four");
}

// The rule written as the original regular expression, to check the hand-written scanner on
// awkward lines.
std::vector<std::string> RegexSplit(const std::string& line) {
    // A comma splits when an even number of quotes follows it up to the end of the line. The
    // lookahead eats quotes in pairs and then refuses one more. In a,"b,c" the first comma has two
    // quotes after it and splits; the second has one and does not. Static, so the pattern is
    // compiled once.
    static const std::regex comma(R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re");
    std::vector<std::string> fields;
    auto begin = line.cbegin();
    std::smatch match;
    while (std::regex_search(begin, line.cend(), match, comma)) {
        fields.emplace_back(begin, match[0].first);
        begin = match[0].second;
    }
    // The text after the last separator has no comma to end it, so it is added here. A line with
    // no separator thus gives one field, and n separators give n + 1.
    fields.emplace_back(begin, line.cend());
    return fields;
}

std::string Trim(std::string s) {
    s.erase(0, s.find_first_not_of(" \""));
    // If nothing is left to keep, find_last_not_of returns npos, and npos + 1 wraps to 0, which
    // erases the whole string. A space is not in this set, so it stops the trimming and trailing
    // spaces survive.
    s.erase(s.find_last_not_of("\r\"") + 1);
    return s;
}

CSVLoader::Dictionary RegexDictionary(const std::vector<std::string>& rows, std::size_t column) {
    CSVLoader::Dictionary values;
    for (const std::string& row : rows) {
        const std::vector<std::string> fields = RegexSplit(row);
        // The length test comes before the insert, so a row too short for this column does not
        // claim its key. try_emplace then leaves an existing entry alone, which makes the first
        // row that is long enough win.
        if (column < fields.size()) values.try_emplace(Trim(fields[0]), Trim(fields[column]));
    }
    return values;
}

TEST(CsvRows, AgreesWithTheRegularExpressionOnAwkwardLines) {
    const std::vector<std::string> rows = {
        "a,b,c,d",
        "\"q1\",\"x, y\",z",
        "q2,\"unterminated, still,one",
        "q3,\"\",\"\"\"\",,",
        "q4,\"a\"b\"c\",\"d,e\"\r",
        ",,,,,,,,,,",
        "\"\"",
        "q5, \" spaced \" ,\" ,\" , \r\r",
        "q6,\"\"\"\"\"\",\",\",\",,\"",
        "q7,テキスト,\"한국어, 텍스트\",текст",
    };
    // The header is made of short distinct names, so that the substring match finds exactly the
    // column whose number the model is given. The model receives the rows without this line, as
    // the loader must not return it as data.
    std::string text = "\"k\",\"c1\",\"c2\",\"c3\",\"c4\",\"c5\",\"c6\"\n";
    for (const std::string& row : rows) text += row + "\n";
    const CSVLoader loader = LoaderWith(text);
    for (std::size_t column = 1; column <= 6; ++column) {
        EXPECT_EQ(loader.GetDictionaryValues("c" + std::to_string(column)),
                  RegexDictionary(rows, column))
            << "column " << column;
    }
}

}  // namespace
}  // namespace cd
