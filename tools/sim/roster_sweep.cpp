/*
 * Plays every planned pairing in forked worker processes and adds the results up in a SweepTally.
 * RunSweep builds the whole plan, cuts out this shard's index range and has PlayAll fork the
 * workers, which draw indexes from shared memory and send each Outcome back through a pipe. The
 * plan must be complete before the fork, since workers read their own copy of it and send back
 * only an index. MergeSweeps plays nothing: it adds up the JSON lines of earlier runs and prints
 * through the same Print.
 */
#include "roster_sweep.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "content/arenas/arena_list.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "core/level_data.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/random.h"
#include "sweep_tally.h"
#include "testing/autopilot_match.h"

namespace cd::sim {

namespace {

struct PlannedMatch {
    const eng::Template* left = nullptr;
    const eng::Template* right = nullptr;
    const eng::Template* arena = nullptr;
};

// Arena by arena, then left, then right, then the repeats: a match's index is its place here.
std::vector<PlannedMatch> Plan(const SweepOptions& o, SweepTally& tally, std::string& error) {
    std::vector<const eng::Template*> arenas;
    for (const VsLevelData& level : content::Arenas().VsLevels())
        if (o.arena.empty() || level.levelInst->name == o.arena) arenas.push_back(level.levelInst);
    // Only a name that matches no arena is reported here; the empty plan is what tells RunSweep to
    // stop.
    if (arenas.empty()) {
        error = "no versus arena \"" + o.arena + "\"";
        return {};
    }
    const std::vector<const eng::Template*>& fighters = content::Roster().Storage().fighters;
    // The names are noted for the whole sweep, before any shard is cut, so every shard's output
    // lists the same fighters and arenas.
    for (const eng::Template* f : fighters) tally.fighters.push_back(f->name);
    for (const eng::Template* a : arenas) tally.arenas.push_back(a->name);
    std::vector<PlannedMatch> plan;
    // With 3 fighters, 2 arenas and 30 repeats the plan holds 540 matches. Index 95 is then the
    // first arena, second fighter on the left, first on the right, sixth repeat. Changing this
    // order changes which seed each match gets.
    for (const eng::Template* arena : arenas)
        for (const eng::Template* left : fighters)
            for (const eng::Template* right : fighters)
                plan.insert(plan.end(), o.matchesPerArena, {left, right, arena});
    return plan;
}

// A match's own seed: splitmix64 of the run's seed and its index, so no match depends on
// which worker played it or what that worker played before.
std::uint64_t MatchSeed(std::uint64_t seed, std::uint64_t index) {
    // Unsigned arithmetic wraps, as the mixing needs. Each step is reversible, so two indexes
    // under one run seed never get the same match seed.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ull * (index + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Crosses the pipe as raw bytes, which works because both ends are the same program and it holds
// plain integers only. A pointer or string member would break that.
struct Outcome {
    std::int32_t index = 0;
    std::int8_t winner = 0;  // 0 left, 1 right, 2 out of time
};

// Sets up process-wide state, so two matches cannot run at once in one process; that is why the
// sweep uses processes and not threads.
Outcome Play(const SweepOptions& o, const PlannedMatch& m, int index) {
    // Every match starts from the process's first state: a fresh store in memory (the
    // workers never write the home's), fresh match assets, the random source at its seed.
    eng::ProcessState::ResetAll();
    eng::Log::SetQuiet(true);
    eng::Random::Seed(MatchSeed(o.seed, static_cast<std::uint64_t>(index)));
    content::Values(Side::left).fighter.value = m.left;
    content::Values(Side::right).fighter.value = m.right;
    content::TheMatchSetup().vsLevelInst = m.arena;
    AutopilotMatchOptions mo;
    mo.fps = o.fps;
    mo.maxSeconds = o.maxSeconds;
    mo.aimingBot = o.aimingBot;
    const AutopilotMatchResult r = RunAutopilotMatch(mo);
    return {index, static_cast<std::int8_t>(!r.finished ? 2 : r.winner == Side::left ? 0 : 1)};
}

// Each worker takes the next unplayed match from a counter the workers share, so one that
// drew long matches does not hold the others up at the end.
[[noreturn]] void Work(const SweepOptions& o, const std::vector<PlannedMatch>& plan, int end,
                       int* next, int fd) {
    // The fetch and add are one atomic step, so no index is handed out twice. Relaxed order is
    // enough because the counter guards no other data. Each worker overshoots the end once and
    // stops.
    for (int i; (i = __atomic_fetch_add(next, 1, __ATOMIC_RELAXED)) < end;) {
        const Outcome out = Play(o, plan[i], i);
        if (write(fd, &out, sizeof out) != static_cast<ssize_t>(sizeof out)) _exit(1);
    }
    close(fd);
    // _exit skips the exit handlers and stdio buffers inherited from the parent, which must run or
    // flush only there.
    _exit(0);
}

// Forks the workers and collects their outcomes; false when one failed.
bool PlayAll(const SweepOptions& o, const std::vector<PlannedMatch>& plan, int begin, int end,
             std::vector<Outcome>& outcomes) {
    // Fork copies unflushed output into each child, where a later flush would print it a second
    // time.
    std::fflush(stdout);
    std::fflush(stderr);
    // The counter must be a shared mapping: an ordinary int would be copied by fork, and each
    // worker would play the whole range.
    void* shared =
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return false;
    int* next = static_cast<int*>(shared);
    *next = begin;
    std::vector<pollfd> pipes;
    std::vector<pid_t> workers;
    for (int w = 0; w < o.jobs; ++w) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            close(fds[0]);
            for (const pollfd& p : pipes) close(p.fd);
            Work(o, plan, end, next, fds[1]);
        }
        // The parent must drop its write end, or the pipe would never report end of file and the
        // loop below would wait forever. Doing it before the next fork also keeps later workers
        // from inheriting it.
        close(fds[1]);
        pipes.push_back({fds[0], POLLIN, 0});
        workers.push_back(pid);
    }
    std::vector<std::string> partial(pipes.size());
    std::size_t open = pipes.size();
    while (open > 0) {
        if (poll(pipes.data(), pipes.size(), -1) < 0) return false;
        for (std::size_t k = 0; k < pipes.size(); ++k) {
            // A finished pipe has fd -1, which poll ignores. POLLHUP has to be accepted too, since
            // a worker that exits with nothing left to read may raise only that.
            if (pipes[k].fd < 0 || !(pipes[k].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = read(pipes[k].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(pipes[k].fd);
                pipes[k].fd = -1;
                --open;
                continue;
            }
            partial[k].append(buffer, static_cast<std::size_t>(n));
            // A read may end inside a record. If an Outcome takes 8 bytes, 20 bytes yield two
            // outcomes and leave 4 waiting for the next read from the same pipe.
            while (partial[k].size() >= sizeof(Outcome)) {
                Outcome out;
                std::memcpy(&out, partial[k].data(), sizeof out);
                partial[k].erase(0, sizeof out);
                outcomes.push_back(out);
            }
        }
    }
    bool ok = true;
    for (pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        // Every worker is waited for, even after one has failed, so none is left as a zombie.
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    munmap(shared, sizeof(int));
    return ok && static_cast<int>(outcomes.size()) == end - begin;
}

void Print(const SweepTally& tally, bool json) {
    if (json)
        std::printf("%s\n", tally.Report().dump().c_str());
    else
        std::printf("%s", tally.Table().c_str());
}

}  // namespace

int RunSweep(const SweepOptions& o) {
    SweepTally tally;
    tally.bot = o.aimingBot ? "aim" : "timer";
    std::string error;
    const std::vector<PlannedMatch> plan = Plan(o, tally, error);
    if (plan.empty()) {
        std::fprintf(stderr, "crate-duel-sim: %s\n", error.c_str());
        return 2;
    }
    const long total = static_cast<long>(plan.size());
    // Multiplying before dividing makes neighbouring shards meet exactly: 100 matches in 3 shards
    // give 0-33, 33-66 and 66-100, with the end excluded.
    const int begin = static_cast<int>(total * (o.shard - 1) / o.shards);
    const int end = static_cast<int>(total * o.shard / o.shards);
    const auto start = std::chrono::steady_clock::now();
    std::vector<Outcome> outcomes;
    if (!PlayAll(o, plan, begin, end, outcomes)) {
        std::fprintf(stderr, "crate-duel-sim: a worker failed\n");
        return 1;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Outcomes arrive in whatever order the workers finish; the index finds the pairing again, and
    // sums do not depend on order.
    for (const Outcome& out : outcomes) {
        const PlannedMatch& m = plan[out.index];
        PairCount& c = tally.counts[{m.left->name, m.right->name, m.arena->name}];
        ++c.matches;
        // A winner of 2 adds to neither side, so matches minus both win counts is the number that
        // ran out of time.
        c.leftWins += out.winner == 0;
        c.rightWins += out.winner == 1;
    }
    std::fprintf(stderr, "crate-duel-sim: %d matches in %.2f s on %d workers: %.2f matches/s\n",
                 end - begin, wall, o.jobs, wall > 0 ? (end - begin) / wall : 0.0);
    Print(tally, o.json);
    return 0;
}

// Each file holds one or more JSON lines, one per shard (as a batch engine gathers them).
int MergeSweeps(const std::vector<std::string>& files, bool json) {
    SweepTally all;
    int shards = 0;
    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "crate-duel-sim: cannot read %s\n", file.c_str());
            return 2;
        }
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            // With exceptions turned off, bad JSON comes back as a discarded value, which is
            // tested before the object is looked into.
            const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            SweepTally one;
            std::string error;
            if (j.is_discarded() || !j.contains("roster") ||
                !SweepTally::FromJson(j["roster"], one, error)) {
                std::fprintf(stderr,
                             "crate-duel-sim: %s:%d is not a line of a roster run's --json "
                             "output%s%s\n",
                             file.c_str(), lineNumber, error.empty() ? "" : ": ", error.c_str());
                return 2;
            }
            all.Add(one);
            ++shards;
        }
    }
    if (shards == 0) {
        std::fprintf(stderr, "crate-duel-sim: nothing to merge\n");
        return 2;
    }
    Print(all, json);
    return 0;
}

}  // namespace cd::sim
