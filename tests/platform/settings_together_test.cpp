// Values set together are one journal line: a restart reads all of them or none.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/settings.h"
#include "platform/settings_json.h"
#include "support/harness.h"

namespace eng {
namespace {

using settings_json::Values;

TEST(SettingsTogether, AJournalLineIsAppliedWholeOrNotAtAll) {
    struct Case {
        const char* journal;
        int coins, stock;  // -1: absent
    };
    const Case cases[] = {
        {"{\"coins\": 5, \"stock\": 2}\n", 5, 2},
        {"{\"coins\": 5, \"stock\": 2}", -1, -1},          // torn: its newline never came
        {"{\"coins\": 5, \"stock\": \"two\"}\n", -1, -1},  // one bad value spoils the change
        {"{\"coins\": 5, \"stock\": null}\n", 5, -1},      // a deletion is part of it
    };
    for (const Case& c : cases) {
        Values values{{"stock", 9}};
        std::vector<std::string> dropped;
        settings_json::ApplyJournal(c.journal, values, dropped);
        auto at = [&](const char* key) {
            auto it = values.find(key);
            return it == values.end() ? -1 : std::get<int>(it->second);
        };
        const bool untouched = c.coins == -1;
        EXPECT_EQ(at("coins"), c.coins) << c.journal;
        EXPECT_EQ(at("stock"), untouched ? 9 : c.stock) << c.journal;
    }
}

class SettingsTogetherOnDisk : public testing_support::Harness {};

TEST_F(SettingsTogetherOnDisk, OneChangeIsOneLineAndSurvivesARestart) {
    UseSettingsOnDisk();
    Settings& s = Settings::Instance();
    s.SetInt("warm-up", 1);  // the file exists: changes go to the journal from here on
    const std::filesystem::path at = SettingsJournal::PathFor(s.FilePath());
    const auto journalBefore = std::filesystem::exists(at) ? std::filesystem::file_size(at) : 0;
    s.SetTogether({{"coins-amount", 3.5}, {"perk_amount", 4}});
    const std::string journal = [&] {
        std::ifstream in(at);
        in.seekg(static_cast<std::streamoff>(journalBefore));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 1) << journal;
    s.Reset();
    s.Open(dataDir());
    EXPECT_EQ(s.GetDouble("coins-amount"), 3.5);
    EXPECT_EQ(s.GetInt("perk_amount"), 4);
}

}  // namespace
}  // namespace eng
