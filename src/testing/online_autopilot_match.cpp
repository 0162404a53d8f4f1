/*
 * Runs one side of a two-machine match from handshake to result. The two sides first agree on
 * terms, which Apply writes into the match set-up. RunAutopilotMatch then drives the frames
 * through hooks: `controls` builds each side, `beforeFrame` paces and fetches both inputs, and
 * `afterFrame` files a check value and plans further local input. The hooks share `frame`,
 * `played` and `plan` by reference, so they must not outlive the call.
 */
#include "testing/online_autopilot_match.h"

#include <time.h>

#include <chrono>
#include <optional>

#include "content/arenas/arena_list.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "content/online/match_check.h"
#include "content/online/played_controls.h"
#include "online/session.h"
#include "platform/entity.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "testing/planned_presses.h"

namespace cd {

namespace {

// Counts processor time of the calling thread, so time spent blocked in a wait adds nothing.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The agreed terms into the match set-up; false for a name this build does not know.
bool Apply(const online::Hello& left, const online::Hello& right, const std::string& arena) {
    // All three names are looked up before anything is written, so a refusal leaves the set-up and
    // the random source as they were.
    const eng::Template* l = content::Roster().TemplateNamed(left.fighter);
    const eng::Template* r = content::Roster().TemplateNamed(right.fighter);
    const eng::Template* a = content::Arenas().TemplateNamed(arena);
    if (!l || !r || !a) return false;
    content::Values(Side::left).fighter.value = l;
    content::Values(Side::right).fighter.value = r;
    content::TheMatchSetup().vsLevelInst = a;
    eng::Random::Seed(left.seed);
    return true;
}

}  // namespace

OnlineMatchResult RunOnlineAutopilotMatch(online::Transport& transport, bool host,
                                          const online::Hello& mine,
                                          const OnlineMatchOptions& options) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const double scale = options.speed > 0 ? options.speed : 1;
    // Game milliseconds since the start: at speed 10, 50 real ms read as 500. Speed 0 uses a scale
    // of 1.
    auto now = [&] {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return static_cast<std::uint32_t>(ms * scale);
    };
    online::Session session(transport, host, now);
    OnlineMatchResult result;
    double cpu = 0;
    auto timed = [&](auto&& work) {
        const double t0 = ThreadCpuSeconds();
        work();
        cpu += ThreadCpuSeconds() - t0;
    };

    if (!session.Agree(mine, options.connectTimeoutMs)) {
        result.ended = session.Error();
        return result;
    }
    const online::Hello& theirs = session.Theirs();
    // The host is left on both machines, so both pass the same two hellos in the same order and
    // seed from the host's.
    if (!Apply(host ? mine : theirs, host ? theirs : mine, host ? mine.arena : theirs.arena)) {
        session.Refuse("a fighter or arena the other side does not have");
        result.ended = session.Error();
        return result;
    }

    const Side local = host ? Side::left : Side::right;
    std::array<online::InputFrame, 2> played{};
    std::optional<PlannedPresses> plan;
    std::uint32_t frame = 0;
    AutopilotMatchOptions mo = options.match;
    mo.fps = 60;
    // Both sides play from `played`, but only the local one gets a planner. It is made here, not
    // earlier, because PlanFor reads the random state of this moment.
    mo.controls = [&](eng::Entity& player, Side side) -> IPlayerControls& {
        if (side == local) plan = PlanFor(side);
        auto& c = player.AddComponent<PlayedPlayerControls>();
        c.played = &played[static_cast<int>(side)];
        return c;
    };
    mo.beforeFrame = [&] {
        if (options.speed > 0) {
            // Frame f is due f/60 game seconds in, on the scaled clock; inputs keep coming
            // in meanwhile.
            const auto due = static_cast<std::uint32_t>(frame * online::Lockstep::kFrameMs);
            for (std::uint32_t t = now();
                 session.state() == online::Session::State::playing && t < due; t = now()) {
                // Turns the gap back into real time: 40 game ms at speed 10 are 4 real ms. A gap
                // of 5 would truncate to 0, so 1 is the least that Pump is given.
                const auto wallMs = static_cast<std::uint32_t>((due - t) / scale);
                timed([&] { session.Pump(wallMs > 1 ? wallMs : 1); });
            }
        }
        bool ready = false;
        // When no frame comes, the hook returns false before `played` or the streams change, so
        // the streams hold only frames that were handed over.
        timed([&] { ready = session.WaitForFrame(frame); });
        if (!ready) return false;
        online::Lockstep& ls = session.lockstep();
        played[static_cast<int>(local)] = ls.Local(frame);
        played[1 - static_cast<int>(local)] = ls.Remote(frame);
        for (int s = 0; s < 2; ++s) result.streams[s].push_back(played[s]);
        return true;
    };
    mo.afterFrame = [&] {
        // Taken outside `timed`, so its cost stays out of netCpuSeconds, and before `++frame`, so
        // it is filed under the frame just played.
        const std::uint64_t check = MatchCheckValue();
        timed([&] {
            // `plan` must exist by now, which holds once the `controls` hook has run for the local
            // side.
            session.lockstep().PlanLocal(frame, [&](std::uint32_t f) { return plan->At(f); });
            session.Checked(frame, check);
        });
        ++frame;
        if (options.match.afterFrame) options.match.afterFrame();
    };
    result.match = RunAutopilotMatch(mo);
    session.Finish(2000);
    result.ended = session.Error();
    result.waitedFrames = session.WaitedFrames();
    result.delay = session.lockstep().Delay();
    result.roundTripMs = session.lockstep().RoundTripMs();
    result.droppedPackets = session.DroppedPackets();
    result.netCpuSeconds = cpu;
    session.Leave();
    return result;
}

}  // namespace cd
