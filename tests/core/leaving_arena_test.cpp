// A fighter more than 5 units past any edge of the view takes 100 damage, pushed back
// towards its own side; within the margin nothing happens.
#include "match_fixture.h"

namespace cd::testing {
namespace {

// Places one fighter a set distance beyond an edge of the view, runs a single step and collects
// the damage it takes. A row gives the side, the edge and the distance, and its name becomes the
// test's suffix. The expected push follows from the fighter's side, not from the edge it crossed.
struct LeaveCase {
    const char* name;
    Side side;
    eng::Vec2 edge;  // which edge: -1, 0 or +1 per axis
    float past;      // units past that edge
    bool hurt;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeavingTheArena : public MatchFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheArena, HurtsOnlyPastTheMargin) {
    const LeaveCase& c = GetParam();
    Cam& cam = MakeCam({1, 2});
    // Width() and Height() count from the centre to the edge. For edge {0, 1} and past 5.5 the
    // fighter stands at x = 1, y = 2 + Height() + 5.5.
    const eng::Vec2 at{1 + c.edge.x * (cam.Width() + c.past),
                       2 + c.edge.y * (cam.Height() + c.past)};
    Fighter& f = MakeFighter(c.side, at);
    // Without gravity the fighter stays at the chosen distance during the step.
    BodyOf(f).gravityScale = 0;
    std::vector<std::pair<eng::Vec3, float>> hits;
    auto sub =
        HealthOf(f).damagedEvent.Subscribe([&](eng::Vec3 d, float a) { hits.emplace_back(d, a); });
    Step();
    sub.Reset();
    if (!c.hurt) {
        EXPECT_TRUE(hits.empty());
        return;
    }
    ASSERT_EQ(hits.size(), 1u);
    // The left side faces +x, so its push is (-1, 0, 0), even when it left through the top or
    // bottom.
    EXPECT_EQ(hits[0].first, (eng::Vec3{-FaceDirection(c.side), 0, 0}));
    EXPECT_EQ(hits[0].second, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LeavingTheArena,
    ::testing::Values(LeaveCase{"above_inside", Side::left, {0, 1}, 4.5f, false},
                      LeaveCase{"above_past", Side::left, {0, 1}, 5.5f, true},
                      LeaveCase{"below_inside", Side::left, {0, -1}, 4.5f, false},
                      LeaveCase{"below_past", Side::left, {0, -1}, 5.5f, true},
                      LeaveCase{"right_side_left_edge_inside", Side::right, {-1, 0}, 4.5f, false},
                      LeaveCase{"right_side_left_edge_past", Side::right, {-1, 0}, 5.5f, true},
                      LeaveCase{"right_side_right_edge_past", Side::right, {1, 0}, 5.5f, true}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cd::testing
