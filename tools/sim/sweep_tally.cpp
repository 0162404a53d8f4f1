/*
 * Adds up match counts, carries them through JSON and turns them into win rates for people and
 * scripts. Only the counts are stored; Table and Report each call Pool afresh to get the rates, so
 * merged shards give the same figures as one whole run. Pool folds arenas and seats together into
 * Rate values, which supply the percentage, the interval and the test for a lopsided pair. Matches
 * without a winner are counted but stay out of every rate.
 */
#include "sweep_tally.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cd::sim {

namespace {

struct Rate {
    int wins = 0, decided = 0;
    // With nothing decided the rate reads as an even 0.5, which avoids a division by zero and
    // keeps such a pair off the lopsided list; its interval is the full 0 to 1.
    double Value() const { return decided ? static_cast<double>(wins) / decided : 0.5; }
    // The Wilson score interval at 95 %: sound near 0 and 1, where the normal one is not.
    std::pair<double, double> Interval() const {
        if (decided == 0) return {0, 1};
        // For 8 wins of 10, p is 0.8, the centre is about 0.717 and the half width 0.227, so the
        // cell reads "80 (49-94)". The centre is pulled towards one half, more strongly the fewer
        // matches there are.
        const double z = 1.96, n = decided, p = Value();
        const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
        const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
        // At 0 or 1 rounding can put a bound a hair outside [0, 1], which prints as "-0".
        return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
    }
    // Tests the rate alone, not its interval, and the limits themselves pass: 24 wins of 40 is 0.6
    // and is not outside.
    bool Outside() const { return Value() < 0.4 || Value() > 0.6; }
};

std::string Percent(double v) {
    char b[16];
    std::snprintf(b, sizeof b, "%.1f", 100 * v);
    return b;
}

std::string WithInterval(const Rate& r) {
    const auto [lo, hi] = r.Interval();
    char b[48];
    std::snprintf(b, sizeof b, "%.0f (%.0f-%.0f)", 100 * r.Value(), 100 * lo, 100 * hi);
    return b;
}

}  // namespace

// The name lists come from the first tally that has any, and shards of one sweep all carry the
// same ones. A key not seen before starts from zero counts, so adding to an empty tally copies the
// other.
void SweepTally::Add(const SweepTally& other) {
    if (fighters.empty()) fighters = other.fighters;
    if (arenas.empty()) arenas = other.arenas;
    bot = other.bot;
    for (const auto& [key, c] : other.counts) {
        PairCount& mine = counts[key];
        mine.matches += c.matches;
        mine.leftWins += c.leftWins;
        mine.rightWins += c.rightWins;
    }
}

nlohmann::json SweepTally::ToJson() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [key, c] : counts)
        rows.push_back({{"left", std::get<0>(key)},
                        {"right", std::get<1>(key)},
                        {"arena", std::get<2>(key)},
                        {"matches", c.matches},
                        {"left_wins", c.leftWins},
                        {"right_wins", c.rightWins}});
    return {{"bot", bot}, {"fighters", fighters}, {"arenas", arenas}, {"counts", rows}};
}

// A missing field or a wrong type throws inside the try and ends as false with the library's
// message. By then `out` may be partly filled, so use it only on true. Rows with the same key add
// up.
bool SweepTally::FromJson(const nlohmann::json& j, SweepTally& out, std::string& error) {
    try {
        out.bot = j.at("bot").get<std::string>();
        out.fighters = j.at("fighters").get<std::vector<std::string>>();
        out.arenas = j.at("arenas").get<std::vector<std::string>>();
        for (const nlohmann::json& row : j.at("counts")) {
            PairCount& c =
                out.counts[{row.at("left").get<std::string>(), row.at("right").get<std::string>(),
                            row.at("arena").get<std::string>()}];
            c.matches += row.at("matches").get<int>();
            c.leftWins += row.at("left_wins").get<int>();
            c.rightWins += row.at("right_wins").get<int>();
        }
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
}

namespace {

// The row fighter's rate against the column's, both seatings and every arena pooled; on the
// diagonal, the left seat's rate in the mirror match.
struct Pooled {
    // Holds both orders of a pair, so any row and column can be looked up directly.
    std::map<std::pair<std::string, std::string>, Rate> pair;
    std::map<std::string, Rate> overall;
    int matches = 0, unfinished = 0;
};

Pooled Pool(const SweepTally& t) {
    Pooled p;
    for (const auto& [key, c] : t.counts) {
        const auto& [left, right, arena] = key;
        p.matches += c.matches;
        p.unfinished += c.matches - c.leftWins - c.rightWins;
        // If A on the left beats B 18 to 10 in 30 matches, A-B gains 18 of 28, B-A gains 10 of 28
        // and 2 are unfinished. If B on the left then wins 12 to 15, A-B stands at 33 of 55, or 60
        // %.
        Rate& lr = p.pair[{left, right}];
        lr.wins += c.leftWins;
        lr.decided += c.leftWins + c.rightWins;
        // In a mirror match the reversed key is the same entry, so going on would count it twice.
        // It would also pull the fighter's overall rate towards 50 %, as each such match is both a
        // win and a loss.
        if (left == right) continue;
        Rate& rl = p.pair[{right, left}];
        rl.wins += c.rightWins;
        rl.decided += c.leftWins + c.rightWins;
        p.overall[left].wins += c.leftWins;
        p.overall[left].decided += c.leftWins + c.rightWins;
        p.overall[right].wins += c.rightWins;
        p.overall[right].decided += c.leftWins + c.rightWins;
    }
    return p;
}

}  // namespace

std::string SweepTally::Table() const {
    const Pooled p = Pool(*this);
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line,
                  "Win %% of the row's fighter against the column's, both seatings and %zu "
                  "arena(s) pooled, 95 %% interval in brackets (%s autopilot, %d matches; the "
                  "diagonal is the left seat's rate in the mirror match)\n",
                  arenas.size(), bot.c_str(), p.matches);
    out += line;
    std::snprintf(line, sizeof line, "%-10s", "");
    out += line;
    for (const std::string& f : fighters) {
        std::snprintf(line, sizeof line, " %13s", f.c_str());
        out += line;
    }
    out += "\n";
    for (const std::string& row : fighters) {
        std::snprintf(line, sizeof line, "%-10s", row.c_str());
        out += line;
        for (const std::string& col : fighters) {
            // A pair with no counts, as in a single shard's table, shows a dash. One whose matches
            // all ran out of time shows "50 (0-100)" instead. The widest cell, "100 (100-100)",
            // just fills the 13 characters.
            auto it = p.pair.find({row, col});
            std::snprintf(line, sizeof line, " %13s",
                          it == p.pair.end() ? "-" : WithInterval(it->second).c_str());
            out += line;
        }
        out += "\n";
    }
    out += "Overall:";
    for (const std::string& f : fighters)
        if (auto it = p.overall.find(f); it != p.overall.end())
            out += " " + f + " " + WithInterval(it->second) + ";";
    out += "\nOutside 40-60 %:";
    int outside = 0;
    // Starting b after a names each pair once and skips the mirrors. Nothing is lost, since the
    // reversed rate is the complement: 0.7 one way is 0.3 the other, and both limits catch it.
    for (std::size_t a = 0; a < fighters.size(); ++a)
        for (std::size_t b = a + 1; b < fighters.size(); ++b)
            if (auto it = p.pair.find({fighters[a], fighters[b]});
                it != p.pair.end() && it->second.Outside()) {
                out +=
                    " " + fighters[a] + "-" + fighters[b] + " " + Percent(it->second.Value()) + ";";
                ++outside;
            }
    if (outside == 0) out += " none";
    std::snprintf(line, sizeof line, "\nUnfinished (out of time, left out of the rates): %d\n",
                  p.unfinished);
    out += line;
    return out;
}

nlohmann::json SweepTally::Report() const {
    const Pooled p = Pool(*this);
    nlohmann::json matrix = nlohmann::json::object(), overall = nlohmann::json::object();
    nlohmann::json outside = nlohmann::json::array();
    const auto cell = [](const Rate& r) {
        const auto [lo, hi] = r.Interval();
        return nlohmann::json{
            {"rate", r.Value()}, {"low", lo}, {"high", hi}, {"decided", r.decided}};
    };
    for (const auto& [key, r] : p.pair) matrix[key.first][key.second] = cell(r);
    for (const auto& [f, r] : p.overall) overall[f] = cell(r);
    for (std::size_t a = 0; a < fighters.size(); ++a)
        for (std::size_t b = a + 1; b < fighters.size(); ++b)
            if (auto it = p.pair.find({fighters[a], fighters[b]});
                it != p.pair.end() && it->second.Outside())
                outside.push_back({{"fighter", fighters[a]},
                                   {"against", fighters[b]},
                                   {"rate", it->second.Value()}});
    // Starts from the raw counts, so this output can be merged again: FromJson reads those fields
    // and ignores the derived ones added here.
    nlohmann::json j = ToJson();
    j["matrix"] = matrix;
    j["overall"] = overall;
    j["outside_40_60"] = outside;
    j["unfinished"] = p.unfinished;
    // The "roster" key is the one MergeSweeps looks for on each line.
    return {{"roster", j}};
}

}  // namespace cd::sim
