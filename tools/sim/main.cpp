// crate-duel-sim: headless computer-against-computer vs matches, or story matches of the bot
// against the bosses. One JSON line per match on stdout, then for story matches one line per boss
// in chain order (the balance table), then a summary line. Soak runs, balance checks and speed
// measurements use it.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "content/arenas/arena_list.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "core/level_data.h"
#include "net/curl_post.h"
#include "online.h"
#include "perk_shopper.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "replay_files.h"
#include "roster_sweep.h"
#include "services/analytics/game_service.h"
#include "supershots/supershot.h"
#include "sweep_flags.h"
#include "testing/autopilot_match.h"
#include "testing/planned_presses.h"
#include "testing/tool_flags.h"
#include "testing/tool_home.h"

namespace {

// Filled by Parse and read by main; each default is what runs when its flag is absent. The
// Template pointers are borrowed from the roster and the arena list.
struct Options {
    int matches = 1;
    std::uint64_t seed = 1;
    float maxSeconds = 600;
    float fps = 60;
    std::string story;  // empty: vs matches
    bool aimingBot = false;
    bool plannedBot = false;  // presses planned ahead, blind to the match (the online bot)
    // hardware_concurrency may return 0 when the count is unknown, so max keeps at least one
    // worker. Only the roster sweep reads this.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Slice 1 of 1 is the whole set of roster matches, so an unsharded sweep needs no case of its
    // own.
    int shard = 1, shards = 1;
    // The vs fighters and arena; none: the authored defaults.
    const eng::Template* leftFighter = nullptr;
    // --fighters sets both sides or is refused, so testing leftFighter alone is enough to know
    // that both are set.
    const eng::Template* rightFighter = nullptr;
    const eng::Template* arena = nullptr;
    cd::sim::OnlinePlay online;  // not active: both sides in this process
    bool perks = false;          // the left side (the person, in story) shops before each match
    cd::sim::ReplayFiles replays;
};

void PrintHelp() {
    std::puts(
        "usage: crate-duel-sim [options]\n"
        "Plays vs matches headless, with a simple bot on both sides.\n"
        "  --matches N      matches to play (1)\n"
        "  --seed S         random seed; the same seed plays the same matches (1)\n"
        "  --max-seconds T  cap on the game seconds of one match (600)\n"
        "  --fps F          frames per game second (60)\n"
        "  --story LEVEL    N story matches of the bot against the boss of a level: its number,\n"
        "                   its boss's name, or all (every level in chain order); a line per\n"
        "                   boss then gives its matches' win rate and mean duration, and\n"
        "                   for a boss with stages how many of the person's wins reached each\n"
        "  --fighters L,R   the vs fighters by name, left then right (the first two of the\n"
        "                   roster); the same name twice plays a mirror match\n"
        "  --arena NAME     the vs arena by name (the first of the arena list)\n"
        "  --host PORT      one vs match with a crate-duel-sim that joins on PORT: this one\n"
        "                   plays left (the first of --fighters), its seed and arena count\n"
        "  --join ADDR:PORT one vs match with the crate-duel-sim hosting at ADDR:PORT: this one\n"
        "                   plays right (the second of --fighters)\n"
        "  --perks          before each match the left side (the person in story) buys and\n"
        "                   equips perks with its coins; the summary gains the coins spent\n"
        "                   and the perks used\n"
        "  --bot timer|aim|plan  the autopilot that plays the people: presses on timers, or\n"
        "                   aims, dodges and uses its fighter's ability, or presses on timers\n"
        "                   planned ahead, blind to the match (timer); --host and --join play\n"
        "                   plan, and print the line that one process prints with --bot plan\n"
        "  --roster         every ordered pair of the roster on every versus arena (or on\n"
        "                   --arena), --matches of each on each arena; prints the matrix of\n"
        "                   win rates with 95 % intervals, each fighter's overall rate and\n"
        "                   the pairs outside 40-60 %\n"
        "  --json           the roster's table as one JSON object (with the raw counts)\n"
        "  --jobs N         roster matches on N worker processes (the machine's cores); the\n"
        "                   table is the same whatever N is\n"
        "  --shard I/N      play only the I-th of N equal slices of the roster's matches\n"
        "  --merge FILE...  join the --json outputs of shards into one table\n"
        "  --record FILE    records the match (one only) to FILE, for --replay\n"
        "  --replay FILE    plays the recorded match of FILE instead, checking as it goes that\n"
        "                   it plays as recorded, and prints the recorded run's match line\n"
        "  --help           this list\n"
        "Data (the coin balance, and crate-duel.log) goes to $CRATE_DUEL_HOME when set, else\n"
        "to a temporary directory that is removed at the end. One program at a time uses a\n"
        "home: while the game or another tool holds it, the simulator says so and exits 2.\n"
        "Warnings and errors also go to stderr.");
}

// Reads the command line; false when it is refused (the reason is on stderr).
bool Parse(int argc, char** argv, Options& o) {
    using cd::ParseNumber;
    // Each row pairs a flag with the text describing its accepted value and a function that stores
    // the value and returns false to refuse it. The functions capture nothing and write only
    // through the Options they are given. The trailing false on --perks marks a flag without a
    // value.
    static constexpr cd::ToolFlag<Options> kFlags[] = {
        {"--matches", "a whole number from 1 to 1000000",
         [](std::string_view v, Options& to) { return ParseNumber(v, 1, 1000000, to.matches); }},
        {"--seed", "a whole number from 0 to 18446744073709551615",
         [](std::string_view v, Options& to) {
             // Both bounds have the seed's own 64-bit type, so the whole range up to UINT64_MAX
             // can be given; plain int bounds would not match it.
             return ParseNumber(v, std::uint64_t{0}, UINT64_MAX, to.seed);
         }},
        {"--max-seconds", "a number from 0.01 to 86400",
         [](std::string_view v, Options& to) {
             return ParseNumber(v, 0.01f, 86400.0f, to.maxSeconds);
         }},
        {"--fps", "a number from 1 to 1000",
         [](std::string_view v, Options& to) { return ParseNumber(v, 1.0f, 1000.0f, to.fps); }},
        {"--story", "a level's number, its boss's name, or all",
         [](std::string_view v, Options& to) { return !(to.story = v).empty(); }},
        {"--fighters", "two fighters' names, left then right, as in CrateKid,Brick",
         [](std::string_view v, Options& to) {
             // Splits at the first comma: in CrateKid,Brick it is at index 8, so the names are
             // characters 0 to 7 and everything from 9 on. A second comma would stay in the
             // right-hand name and be looked up with it.
             const std::size_t comma = v.find(',');
             if (comma == std::string_view::npos) return false;
             to.leftFighter = cd::content::Roster().TemplateNamed(v.substr(0, comma));
             to.rightFighter = cd::content::Roster().TemplateNamed(v.substr(comma + 1));
             // One unknown name refuses the whole flag, which keeps the rule that both sides are
             // set or neither.
             return to.leftFighter && to.rightFighter;
         }},
        {"--jobs", "a whole number from 1 to 256",
         [](std::string_view v, Options& to) { return ParseNumber(v, 1, 256, to.jobs); }},
        {"--shard", "I/N, as in 2/8, with I from 1 to N",
         [](std::string_view v, Options& to) {
             const std::size_t slash = v.find('/');
             return slash != std::string_view::npos &&
                    ParseNumber(v.substr(slash + 1), 1, 100000, to.shards) &&
                    ParseNumber(v.substr(0, slash), 1, to.shards, to.shard);
         }},
        {"--bot", "timer, aim or plan",
         [](std::string_view v, Options& to) {
             // Both bools are assigned every time, so they can't be true together, and timer is
             // simply both false.
             to.aimingBot = v == "aim";
             to.plannedBot = v == "plan";
             return v == "aim" || v == "timer" || v == "plan";
         }},
        {"--arena", "an arena's name, as in SkyFort",
         [](std::string_view v, Options& to) {
             // The lookup result is stored first and then tested, so an unknown name leaves a null
             // pointer and refuses the flag.
             return (to.arena = cd::content::Arenas().TemplateNamed(v)) != nullptr;
         }},
        {"--host", "a port from 1 to 65535",
         [](std::string_view v, Options& to) { return cd::sim::ReadHost(v, to.online); }},
        {"--join", "an address and a port, as in 192.168.1.20:7777",
         [](std::string_view v, Options& to) { return cd::sim::ReadJoin(v, to.online); }},
        {"--perks", "", [](std::string_view, Options& to) { return to.perks = true; }, false},
        {"--record", "a file to write",
         [](std::string_view v, Options& to) { return !(to.replays.record = v).empty(); }},
        {"--replay", "a replay file",
         [](std::string_view v, Options& to) { return !(to.replays.replay = v).empty(); }},
    };
    return cd::ReadToolFlags("crate-duel-sim", argc, argv, kFlags, o, PrintHelp);
}

// `, "NAME": [a, b, ...]` of stage counts, or nothing for a boss without stages.
std::string StageField(const char* name, const std::vector<int>& counts) {
    // The result starts with a comma so that it can be pasted straight after an earlier JSON
    // field. Counts 3 and 2 under the name "n" give `, "n": [3, 2]`. The name is not escaped, so
    // it must be plain text.
    std::string list;
    for (int count : counts) list += (list.empty() ? "" : ", ") + std::to_string(count);
    return list.empty() ? "" : ", \"" + std::string(name) + "\": [" + list + "]";
}

// One boss's matches: the balance table's row.
struct BossTally {
    // The row's key, compared by address; the level data must outlive the tallies.
    const cd::BossLevelData* level = nullptr;
    int matches = 0, personWins = 0, unfinished = 0;
    double gameSeconds = 0;
    // [k]: the person's wins in which a boss with stages got to stage k + 1; as long as the
    // furthest stage any of its matches reached, so a stage the wins never saw shows as 0.
    std::vector<int> winsReachingStage = {};
};

// Adds one match to its boss's row, creating the row on first sight. Rows are appended and never
// sorted, so PrintTallies gives them in the order the bosses were first played.
void Count(std::vector<BossTally>& tallies, const cd::BossLevelData& level,
           const cd::AutopilotMatchResult& r) {
    auto it = std::find_if(tallies.begin(), tallies.end(),
                           [&](const BossTally& t) { return t.level == &level; });
    // insert returns an iterator to the new row that stays usable if the vector reallocates,
    // whereas the old `it` would not.
    if (it == tallies.end()) it = tallies.insert(tallies.end(), BossTally{&level});
    ++it->matches;
    // The bool adds 0 or 1. A match stopped by the time cap has no winner to trust, so finished is
    // tested first and such a match counts only as unfinished.
    it->personWins += r.finished && r.winner == cd::Side::left;
    it->unfinished += !r.finished;
    it->gameSeconds += r.duration;
    // Losses widen the list too, before any win is counted. A loss at stage 3 followed by a win
    // that got to stage 2 gives [1, 1, 0].
    if (static_cast<int>(it->winsReachingStage.size()) < r.furthestStage)
        it->winsReachingStage.resize(r.furthestStage, 0);
    // A win counts for every stage up to its furthest one, so the numbers can only fall or stay
    // level from left to right.
    if (r.finished && r.winner == cd::Side::left)
        for (int s = 0; s < r.furthestStage; ++s) ++it->winsReachingStage[s];
}

// The plan plays the levels in chain order, so the rows come in it too.
void PrintTallies(const std::vector<BossTally>& tallies) {
    // A row exists only once Count has added a match to it, so the divisions by t.matches never
    // meet zero. After vs matches the list is empty and nothing is printed.
    for (const BossTally& t : tallies)
        std::printf(
            "{\"boss_summary\": {\"boss\": \"%s\", \"matches\": %d, \"person_win_rate\": %.3f, "
            "\"mean_duration\": %.1f, \"unfinished\": %d%s}}\n",
            t.level->bossName.c_str(), t.matches, t.personWins / static_cast<double>(t.matches),
            t.gameSeconds / t.matches, t.unfinished,
            StageField("wins_reaching_stage", t.winsReachingStage).c_str());
}

// The supershots fired in one match, by their names in the pool: the match line's
// "supershots" field. Watch is called after every frame, since each match runs in a runtime
// of its own; the subscription ends with the match's scene.
class SupershotTally {
  public:
    // Subscribes only while no subscription is active, so calling it every frame still counts a
    // shot once. The handler keeps this object's address, so the tally must stay in place while
    // subscribed.
    void Watch() {
        if (!sub_.Active())
            sub_ = cd::Supershot::firedEvent().Subscribe(
                [this](const std::string& name) { ++fired_[name]; });
    }
    // `, "supershots": {"NAME": COUNT, ...}`, and a fresh count for the next match.
    std::string TakeField() {
        // Call once per match, after it ends: reading also empties the tally. A match without
        // supershots gives an empty object, not a missing field.
        std::string field;
        for (const auto& [name, count] : fired_)
            field += (field.empty() ? "" : ", ") + ("\"" + name + "\": ") + std::to_string(count);
        fired_.clear();
        // Dropping the subscription makes the next match's first Watch subscribe afresh.
        sub_.Reset();
        return ", \"supershots\": {" + field + "}";
    }

  private:
    // An ordered map, so the names come out sorted and equal matches print equal lines.
    std::map<std::string, int> fired_;
    eng::Subscription sub_;
};
// The summary's shopping: what the perks cost and how many went into slots.
std::string PerkFigures(const cd::PerkShopper& shopper) {
    // The two labels take 33 characters, %g at most 13 and the int at most 11, so the text fits;
    // snprintf would cut it short rather than overrun.
    char text[96];
    std::snprintf(text, sizeof text, ", \"coins_spent\": %g, \"perks_used\": %d",
                  shopper.coinsSpent, shopper.perksUsed);
    return text;
}

}  // namespace

// Settles the command line first, then opens the home, then either hands over to the roster sweep
// or plays the planned matches one after another. Returns 0 on success, 1 when the home, a replay
// or a match fails, and 2 when the request is refused or the settings can't be opened.
int main(int argc, char** argv) {
    // Comes before Parse, whose table has no rows for --roster, --json and --merge; those have to
    // be taken out of the arguments first.
    const cd::sim::SweepFlags sweep = cd::sim::TakeSweepFlags(argc, argv);
    Options opt;
    if (!Parse(argc, argv, opt)) return 2;
    // Tested here and not in the flag functions because it depends on several flags, which may
    // come in any order.
    if (opt.online.Active() && (opt.matches != 1 || !opt.story.empty())) {
        std::fprintf(stderr, "crate-duel-sim: --host and --join play one vs match\n");
        return 2;
    }
    // RunSweep is told only whether the bot aims, so a planned bot would otherwise be played as
    // the timer one without a word.
    if (sweep.roster && opt.plannedBot) {
        std::fprintf(stderr, "crate-duel-sim: --roster plays --bot timer or aim\n");
        return 2;
    }
    if (opt.online.Active() && !opt.plannedBot) {
        // Another bot reads the match, so it cannot choose its presses an input delay ahead.
        std::fprintf(stderr, "crate-duel-sim: --host and --join play --bot plan only\n");
        return 2;
    }
    // Merging only joins files, so it returns before a home is claimed and can run while another
    // program holds one.
    if (sweep.merge) return cd::sim::MergeSweeps(sweep.mergeFiles, sweep.json);
    // Info lines would only clutter a soak run's stderr; warnings and errors must be heard.
    eng::Log::SetQuiet(true);

    // Lives until main returns, because the log and the settings both sit in its directory.
    cd::ToolHome toolHome("crate-duel-sim");
    if (toolHome.Path().empty()) {
        std::fprintf(stderr, "crate-duel-sim: %s\n", toolHome.Error().c_str());
        return 1;
    }
    const std::filesystem::path& home = toolHome.Path();
    eng::Log::OpenFile(home / "crate-duel.log");
    if (!toolHome.OpenSettings()) {
        std::fprintf(stderr, "crate-duel-sim: %s\n", toolHome.Error().c_str());
        return 2;
    }
    // main seeds once per run, not per match, and before either branch below. The sweep is also
    // handed the seed itself.
    eng::Random::Seed(opt.seed);
    if (sweep.roster) {
        // Here --matches counts per pair and arena: 5 on two arenas means 10 matches for each
        // pair. The branch returns before analytics and match planning, so neither applies to a
        // sweep.
        const int code = cd::sim::RunSweep({.seed = opt.seed,
                                            .matchesPerArena = opt.matches,
                                            .arena = opt.arena ? opt.arena->name : "",
                                            .maxSeconds = opt.maxSeconds,
                                            .fps = opt.fps,
                                            .aimingBot = opt.aimingBot,
                                            .jobs = opt.jobs,
                                            .shard = opt.shard,
                                            .shards = opt.shards,
                                            .json = sweep.json});
        // Settings and log are let go here, while toolHome still keeps the directory in place.
        eng::Settings::Instance().Reset();
        eng::Log::CloseFile();
        return code;
    }
    // Its matches report like the game's, into its home, when consent is stored there.
    eng::net::InstallCurl();
    cd::InstallGameAnalytics();

    if (opt.leftFighter) {
        // Written before any match is planned or run; without the flag the authored values stay
        // untouched.
        cd::content::Values(cd::Side::left).fighter.value = opt.leftFighter;
        cd::content::Values(cd::Side::right).fighter.value = opt.rightFighter;
    }
    if (opt.arena) cd::content::TheMatchSetup().vsLevelInst = opt.arena;

    std::string planError;
    // One entry per match to play. A null entry stands for a vs match, and the loop below chooses
    // the kind of match by it.
    std::vector<const cd::BossLevelData*> plan = cd::PlanMatches(opt.story, opt.matches, planError);
    // Looks at the plan's size and not at opt.matches, since --story all can make several matches
    // out of --matches 1.
    if (!opt.replays.record.empty() && plan.size() > 1) {
        std::fprintf(stderr, "crate-duel-sim: --record records one match, not %zu\n", plan.size());
        return 2;
    }
    if (!opt.replays.Load(planError)) {
        std::fprintf(stderr, "crate-duel-sim: %s\n", planError.c_str());
        return 1;
    }
    // A replay replaces whatever was planned with its own single entry. The test for an empty plan
    // therefore comes after it: with a replay loaded, a failed plan no longer matters.
    if (opt.replays.Playing()) plan = {opt.replays.Level()};
    if (plan.empty()) {
        std::fprintf(stderr, "crate-duel-sim: %s\n", planError.c_str());
        return 2;
    }
    int personWins = 0;
    // Unlike the per-boss rows, this includes matches the person lost or that ran out of time, and
    // it adds up all bosses.
    std::vector<int> reachedStage;  // [k]: the matches whose boss got to stage k + 1
    std::vector<BossTally> tallies;
    // Declared outside the loop because the event handler holds its address; TakeField clears it
    // between matches.
    SupershotTally supershots;

    using Clock = std::chrono::steady_clock;
    double totalGame = 0, physicsWall = 0;
    // Started after all setup, so the speedup covers the matches together with their shopping and
    // printing. A steady clock can't jump when the system time changes.
    const auto start = Clock::now();
    // Kept across matches so that coins spent and perks used add up over the whole run.
    cd::PerkShopper shopper;
    std::string replayError;
    // m starts at 1 because it is printed as the match number. A replay error ends the loop, but
    // the summary is still printed.
    for (int m = 1; m <= static_cast<int>(plan.size()) && replayError.empty(); ++m) {
        const cd::BossLevelData* level = plan[m - 1];
        if (opt.perks) shopper.Equip(cd::Side::left);
        double matchPhysics = 0;
        cd::AutopilotMatchOptions mo;
        mo.fps = opt.fps;
        mo.maxSeconds = opt.maxSeconds;
        mo.aimingBot = opt.aimingBot;
        // The engine's physics step: Box2D's solve and keeping bodies and entities in step.
        mo.afterFrame = [&] {
            // Assigned, not added: the value is already a running total, so the last frame leaves
            // the match's full time. It is read during the match because each match has a runtime
            // of its own; physicsWall then sums the matches.
            matchPhysics = eng::Physics().TotalStepSeconds();
            supershots.Watch();
        };
        // The hooks are installed after the plain assignment to afterFrame, which would overwrite
        // anything they had put there.
        opt.replays.Hook(mo);
        // Made anew for each match, and outside the if so that it is still alive while the match
        // runs with its hooks.
        cd::PlannedSides planned;
        if (opt.plannedBot && !opt.online.Active()) planned.Hook(mo);
        // Online play is asked first, as its plan entry is null like any vs match and would
        // otherwise run as a local one.
        std::optional<cd::AutopilotMatchResult> played =
            opt.online.Active() ? cd::sim::PlayOnline(opt.online, opt.seed, mo)
            : level             ? cd::RunAutopilotStoryMatch(*level, mo)
                                : cd::RunAutopilotMatch(mo);
        // Without a result there is nothing to report, so the run ends with no match line and no
        // summary.
        if (!played) return 1;
        const cd::AutopilotMatchResult& r = *played;
        // The level test keeps vs matches out, where a win on the left is not a person's win.
        personWins += level && r.finished && r.winner == cd::Side::left;
        if (level) Count(tallies, *level, r);
        physicsWall += matchPhysics;
        totalGame += r.duration;
        // finished is tested first, so a match cut off by --max-seconds reports none whatever its
        // winner field holds.
        const char* winner = !r.finished ? "none" : r.winner == cd::Side::left ? "left" : "right";
        if (static_cast<int>(reachedStage.size()) < r.furthestStage)
            reachedStage.resize(r.furthestStage, 0);
        for (int s = 0; s < r.furthestStage; ++s) ++reachedStage[s];
        // The strings built inside the arguments live until printf returns, so their c_str
        // pointers hold for the call. Each optional field brings its own leading comma or is
        // empty, which keeps the JSON valid in every combination.
        std::printf(
            "{\"match\": %d%s, \"winner\": \"%s\", \"kills\": {\"left\": %d, \"right\": %d}, "
            "\"duration\": %.1f, \"coins\": %g, \"frames\": %ld%s%s}\n",
            m, level ? (", \"boss\": \"" + level->bossName + "\"").c_str() : "", winner,
            r.leftKills, r.rightKills, static_cast<double>(r.duration),
            static_cast<double>(r.coins), r.frames,
            r.furthestStage > 0
                ? (", \"furthest_stage\": " + std::to_string(r.furthestStage)).c_str()
                : "",
            supershots.TakeField().c_str());
        // Output to a pipe or file is buffered in blocks; flushing lets a reader follow a long run
        // and keeps the finished matches if it is killed.
        std::fflush(stdout);
        // Runs once the match is over and its line is out. The error it fills in stops the loop
        // and makes the exit code 1.
        if (!opt.replays.Finish(replayError))
            std::fprintf(stderr, "crate-duel-sim: %s\n", replayError.c_str());
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    // How many matches reached each stage of a boss that has stages, from stage 1.
    const std::string stages = StageField("matches_reaching_stage", reachedStage);
    PrintTallies(tallies);
    // The plan was checked to be non-empty, so the win rate can divide by its size; a zero wall
    // time is guarded separately. With 1200 game seconds in 4 wall seconds, 1 of them in physics,
    // speedup is 300 and physics_share 0.250.
    std::printf(
        "{\"summary\": {\"matches\": %d, \"game_seconds\": %.1f, \"wall_seconds\": %.3f, "
        "\"speedup\": %.0f, \"physics_share\": %.3f%s%s%s}}\n",
        static_cast<int>(plan.size()), totalGame, wall, wall > 0 ? totalGame / wall : 0.0,
        wall > 0 ? physicsWall / wall : 0.0,
        opt.story.empty() ? ""
                          : (", \"person_win_rate\": " +
                             std::to_string(personWins / static_cast<double>(plan.size())))
                                .c_str(),
        stages.c_str(), opt.perks ? PerkFigures(shopper).c_str() : "");

    // Analytics stops while settings and log are still open. Settings are flushed before they are
    // reset, and the log closes last so that it can take messages from the steps before.
    cd::StopGameAnalytics();
    eng::Settings::Instance().Flush();
    eng::Settings::Instance().Reset();
    eng::Log::CloseFile();
    return replayError.empty() ? 0 : 1;
}
