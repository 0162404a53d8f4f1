// The lockstep alone, two of them passing packets by hand: inputs play a delay later on both,
// a lost packet is made good by the next, the delay follows the round trip, and a packet that
// contradicts the stream is refused without changing it.
#include "online/lockstep.h"

#include <gtest/gtest.h>

namespace cd::online {
namespace {

TEST(Lockstep, InputsPlayADelayLaterOnBothSidesAndSurviveALostPacket) {
    Lockstep a, b;
    EXPECT_TRUE(a.Ready(0) && a.Ready(Lockstep::kStartDelay - 1));
    EXPECT_FALSE(a.Ready(Lockstep::kStartDelay));
    a.SubmitLocal(0, {kShoot});
    b.SubmitLocal(0, {kJumpDown});
    (void)a.MakePacket(10);  // lost
    a.SubmitLocal(1, {});
    ASSERT_TRUE(b.Receive(a.MakePacket(20), 20));
    ASSERT_TRUE(a.Receive(b.MakePacket(20), 20));
    const std::uint32_t f = Lockstep::kStartDelay;
    ASSERT_TRUE(b.Ready(f));
    EXPECT_EQ(b.Remote(f), InputFrame{kShoot});
    EXPECT_EQ(a.Local(f), InputFrame{kShoot});
    EXPECT_EQ(a.Remote(f), InputFrame{kJumpDown});
    // What b acknowledged is not sent again.
    a.SubmitLocal(2, {kSpawn});
    const Inputs next = a.MakePacket(30);
    EXPECT_EQ(next.firstFrame, f + 2);
    EXPECT_EQ(next.frames, std::vector<InputFrame>{{kSpawn}});
}

TEST(Lockstep, DelayFollowsTheRoundTripWithinItsBounds) {
    const struct {
        std::uint32_t roundTripMs;
        int delay;
    } cases[] = {
        {0, Lockstep::kMinDelay}, {50, 4}, {100, 5}, {200, 8}, {1000, Lockstep::kMaxDelay}};
    for (const auto& c : cases) {
        Lockstep a, b;
        // a's packet at 1000 ms is echoed by b and back at a after the round trip.
        ASSERT_TRUE(b.Receive(a.MakePacket(1000), 1000));
        ASSERT_TRUE(a.Receive(b.MakePacket(1000), 1000 + c.roundTripMs));
        EXPECT_EQ(a.Delay(), c.delay) << c.roundTripMs << " ms";
    }
}

TEST(Lockstep, AGrowingDelaySkipsNoFrameAndAShrinkingOneRewritesNone) {
    Lockstep a, b;
    ASSERT_TRUE(b.Receive(a.MakePacket(1000), 1000));
    ASSERT_TRUE(a.Receive(b.MakePacket(1000), 1200));  // 200 ms: the delay grows to 8
    a.SubmitLocal(0, {kShoot});
    ASSERT_EQ(a.LocalStream().size(), 9u);
    EXPECT_EQ(a.Local(8), InputFrame{kShoot});
    EXPECT_EQ(a.Local(5), InputFrame{});
    // The round trip falls to nothing, and the smoothed one with it, a few packets on.
    for (std::uint32_t t = 2000; a.Delay() == 8 && t < 2100; t += 10) {
        ASSERT_TRUE(b.Receive(a.MakePacket(t), t));
        ASSERT_TRUE(a.Receive(b.MakePacket(t), t));
    }
    ASSERT_LT(a.Delay(), 8);
    a.SubmitLocal(1, {kJumpDown});  // a press goes in after what was sent, not over it
    ASSERT_EQ(a.LocalStream().size(), 10u);
    EXPECT_EQ(a.Local(8), InputFrame{kShoot});
    EXPECT_EQ(a.Local(9), InputFrame{kJumpDown});
    a.SubmitLocal(2, {});  // an empty read gives its frame up
    EXPECT_EQ(a.LocalStream().size(), 10u);
}

TEST(Lockstep, PlannedFramesFillEveryFrameUpToTheDelayInOrder) {
    Lockstep a, b;
    std::vector<std::uint32_t> asked;
    auto plan = [&](std::uint32_t frame) {
        asked.push_back(frame);
        return InputFrame{static_cast<std::uint8_t>(frame % 2 ? kShoot : kJumpDown)};
    };
    a.PlanLocal(0, plan);
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{3}));
    ASSERT_TRUE(b.Receive(a.MakePacket(1000), 1000));
    ASSERT_TRUE(a.Receive(b.MakePacket(1000), 1200));  // the delay grows to 8
    a.PlanLocal(1, plan);
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(a.Local(9), InputFrame{kShoot});
    EXPECT_EQ(a.Local(2), InputFrame{});  // the empty frames before the first delay stay
}

TEST(Lockstep, RefusesPacketsThatContradictTheStream) {
    Lockstep sender;
    sender.SubmitLocal(0, {kShoot});
    const Inputs good = sender.MakePacket(5);
    auto changed = [&](auto edit) {
        Inputs p = good;
        edit(p);
        return p;
    };
    const struct {
        const char* what;
        Inputs packet;
    } cases[] = {
        {"an old sequence number", changed([](Inputs& p) { p.sequence = 1; })},
        {"an ack of frames never sent", changed([](Inputs& p) { p.ack = 99; })},
        {"a gap before its first frame", changed([](Inputs& p) { p.firstFrame = 10; })},
        {"a played frame rewritten",
         changed([](Inputs& p) { p.frames[Lockstep::kStartDelay].bits = kJumpUp; })},
        {"frames further ahead than the other side can read",
         changed([](Inputs& p) { p.frames.resize(40); })},
    };
    for (const auto& c : cases) {
        Lockstep receiver;
        Inputs first = good;
        first.sequence = 2;
        ASSERT_TRUE(receiver.Receive(first, 5));
        Inputs p = c.packet;
        if (p.sequence != 1) p.sequence = 3;
        EXPECT_FALSE(receiver.Receive(p, 6)) << c.what;
        EXPECT_EQ(receiver.Remote(Lockstep::kStartDelay), InputFrame{kShoot}) << c.what;
        EXPECT_EQ(receiver.MakePacket(7).ack, Lockstep::kStartDelay + 1u) << c.what;
    }
}

}  // namespace
}  // namespace cd::online
