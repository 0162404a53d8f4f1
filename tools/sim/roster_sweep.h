#pragma once
// The simulator's balance tool: every ordered pair of the versus roster on every versus arena
// (or one), played by the autopilot, summed up as a matrix of win rates with 95 % intervals,
// each fighter's overall rate and the pairs outside 40-60 %. Matches run in worker processes;
// each is seeded from the run's seed and its own index, so the table is the same whatever the
// number of workers, and a run can be cut into shards whose outputs merge into the same table.
#include <cstdint>
#include <string>
#include <vector>

namespace cd::sim {

struct SweepOptions {
    std::uint64_t seed = 1;
    int matchesPerArena = 30;  // for each ordered pair on each arena
    std::string arena;         // empty: every versus arena
    float maxSeconds = 600;
    float fps = 60;
    bool aimingBot = false;
    int jobs = 1;
    int shard = 1, shards = 1;  // play the shard-th of `shards` equal slices
    bool json = false;
};

// Plays the sweep and prints its table (or JSON object) on stdout, the timing on stderr.
// Returns the exit code.
int RunSweep(const SweepOptions& options);
// Joins the JSON outputs of shards (or whole runs) and prints their table (or JSON object).
int MergeSweeps(const std::vector<std::string>& files, bool json);

}  // namespace cd::sim
