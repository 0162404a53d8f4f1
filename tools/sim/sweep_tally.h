#pragma once
// The counts a sweep keeps, per ordered pair and arena, and what a designer reads from them:
// the pooled matrix with Wilson 95 % intervals, each fighter's overall rate, and the pairs
// outside 40-60 %. The counts are the JSON form, so shards merge by adding them.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

namespace cd::sim {

struct PairCount {
    int matches = 0, leftWins = 0, rightWins = 0;  // the rest ran out of time
};

struct SweepTally {
    std::string bot = "timer";
    std::vector<std::string> fighters;  // in roster order
    std::vector<std::string> arenas;
    // (left, right, arena) -> counts
    std::map<std::tuple<std::string, std::string, std::string>, PairCount> counts;

    void Add(const SweepTally& other);
    nlohmann::json ToJson() const;
    // False, with `error` set, on a malformed object.
    static bool FromJson(const nlohmann::json& j, SweepTally& out, std::string& error);
    // The table a designer reads.
    std::string Table() const;
    // The summary a script reads: the counts, the matrix, the overall rates and the pairs
    // outside 40-60 %.
    nlohmann::json Report() const;
};

}  // namespace cd::sim
