// Arenas: a layout table read line by line with its faults named, built into a Level with
// its spawns and platforms, and every registered arena offered with its icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arena/platform_mover.h"
#include "content/arenas/arena_list.h"
#include "content/art/art.h"
#include "core/level.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/resources.h"
#include "support/harness.h"

namespace cd::content {
namespace {

// Layout text goes through ReadArenaLayout, is registered in an ArenaList under a resource name,
// and comes out as templates that the tests instantiate and inspect. kLayout feeds both the parser
// test and the build test, so a changed number here must be followed in both. Tests that need a
// scene use the ArenaBuild fixture, which puts back the resources and log sink they replace. The
// tests over Arenas() walk whatever is registered, so a new arena is held to the icon, spawn,
// platform and mirror rules without a test of its own.
constexpr const char* kLayout =
    "# a test arena\n"
    "platform Floor 0 -4 10 1\n"
    "platform Ledge -3 0.5 2 0.4\n"
    "mover Ledge 1.5 -3 2 3 2\n"
    "spawn left -3 1\n"
    "spawn right 3 -2\n"
    "backdrop hills 0 -5 1 40\n"
    "backdrop cloud 2 3 1.5 0\n";

TEST(ArenaLayout, ReadsEveryKindOfLine) {
    std::string error;
    auto layout = ReadArenaLayout(kLayout, error);
    ASSERT_TRUE(layout) << error;
    ASSERT_EQ(layout->platforms.size(), 2u);
    EXPECT_EQ(layout->platforms[1].name, "Ledge");
    EXPECT_EQ(layout->platforms[1].at, (eng::Vec2{-3, 0.5f}));
    EXPECT_EQ(layout->platforms[1].size, (eng::Vec2{2, 0.4f}));
    // A mover line names a platform, then gives its speed, then x y pairs: "1.5 -3 2 3 2" is speed
    // 1.5 through (-3, 2) and (3, 2).
    EXPECT_EQ(layout->platforms[1].moveSpeed, 1.5f);
    EXPECT_EQ(layout->platforms[1].waypoints, (std::vector<eng::Vec2>{{-3, 2}, {3, 2}}));
    // Floor has no mover line, so its loop stays empty; the build test expects such a platform to
    // get no PlatformMover.
    EXPECT_TRUE(layout->platforms[0].waypoints.empty());
    EXPECT_EQ(layout->leftSpawn, (eng::Vec2{-3, 1}));
    EXPECT_EQ(layout->rightSpawn, (eng::Vec2{3, -2}));
    ASSERT_EQ(layout->backdrop.size(), 2u);
    // The last two numbers of a backdrop line are the scale and the tiled width, so "hills 0 -5 1
    // 40" is scale 1 and width 40.
    EXPECT_EQ(layout->backdrop[0].tiledWidth, 40);
    EXPECT_EQ(layout->backdrop[1].sprite, "cloud");
    EXPECT_EQ(layout->backdrop[1].scale, 1.5f);
}

TEST(ArenaLayout, AWrongLineOrAMissingSpawnIsNamed) {
    const std::string spawns = "spawn left 0 0\nspawn right 1 0\n";
    struct Case {
        std::string text;
        const char* error;
    };
    for (const Case& c : {
             Case{spawns + "platform Floor 0 -4 10\n", "line 3"},      // a number short
             Case{spawns + "platform Floor 0 -4 10 1 2\n", "line 3"},  // one too many
             Case{"spawn middle 0 0\n" + spawns, "line 1"},
             Case{spawns + "ledge Floor 0 -4 10 1\n", "line 3"},  // no such kind
             Case{spawns + "backdrop cloud 0 0 x 0\n", "line 3"},
             Case{spawns + "mover Floor 1 0 0\nplatform Floor 0 -4 10 1\n", "line 3"},  // before it
             Case{spawns + "platform Floor 0 -4 10 1\nmover Floor 1 0 0 2\n",
                  "line 4"},                                                        // half a point
             Case{spawns + "platform Floor 0 -4 10 1\nmover Floor 1\n", "line 4"},  // no points
             Case{spawns + "platform Floor 0 -4 10 1\nmover Floor 0 1 1\n", "line 4"},  // no speed
             Case{spawns + "platform Floor 0 -4 10 1\nmover Floor 1 1 x\n", "line 4"},
             Case{spawns + "platform F 0 -4 10 1\nmover F 1 0 0\nmover F 1 2 2\n",
                  "line 5"},  // twice
             Case{"spawn left 0 0\n", "right side"},
             Case{"spawn right 0 0\n", "left side"},
         }) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(ReadArenaLayout(c.text, error)) << c.text;
        // Only the line number or the missing side is matched, which leaves the rest of the
        // message free to change.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

class ArenaBuild : public testing_support::Harness {
  protected:
    // Overrides and the sink are set through static calls and would carry over into later tests.
    // The sink may also capture a local of the test body, so it is replaced here, before the base
    // class tears the scene down.
    ~ArenaBuild() override {
        eng::Resources::ClearOverrides();
        eng::Log::SetSink({});
    }
};

TEST_F(ArenaBuild, ALayoutBecomesALevelWithItsSpawnsAndTaggedPlatforms) {
    eng::Resources::Override("test_arena_layout", kLayout);
    // Two arenas share one layout and the higher place is added first, so the expected order,
    // First at 10 and then Second at 20, can only come from sorting.
    ArenaList list;
    list.Add(
        {.listPlace = 20, .name = "Second", .layout = "test_arena_layout", .icon = "platform"});
    list.Add({.listPlace = 10, .name = "First", .layout = "test_arena_layout", .icon = "crate"});
    std::vector<VsLevelData> levels = list.VsLevels();
    ASSERT_EQ(levels.size(), 2u);
    // Pointers are compared: the level entry refers to the list's own template.
    EXPECT_EQ(levels[0].levelInst, list.TemplateNamed("First")) << "by place, not registration";
    EXPECT_EQ(levels[0].icon, Art::Sprite("crate"));

    eng::Entity& arena = scene().Instantiate(*levels[1].levelInst);
    EXPECT_EQ(arena.name, "Second");
    auto* level = arena.GetComponent<Level>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetSpawnPos(Side::left), (eng::Vec2{-3, 1}));
    EXPECT_EQ(level->GetSpawnPos(Side::right), (eng::Vec2{3, -2}));
    for (const char* name : {"Floor", "Ledge"}) {
        eng::Entity* p = arena.FindChild(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->tag, "Platform") << name;
    }
    EXPECT_EQ(arena.FindChild("Floor")->GetComponent<PlatformMover>(), nullptr);
    auto* mover = arena.FindChild("Ledge")->GetComponent<PlatformMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->moveSpeed, 1.5f);
    // Each waypoint is built as an entity of its own, and its position is the point from the mover
    // line.
    ASSERT_EQ(mover->positionTrs.size(), 2u);
    EXPECT_EQ(mover->positionTrs[1]->Position(), (eng::Vec2{3, 2}));
}

TEST_F(ArenaBuild, ABrokenLayoutBuildsNothingAndWarns) {
    // The text has a left spawn but no right one, a fault of the whole file and not of one line.
    eng::Resources::Override("test_bad_layout", "spawn left 0 0\n");
    std::vector<std::string> warnings;
    // Installed before the arena is added, so a warning counts whether it comes at registration or
    // at instantiation. Other log levels are dropped to keep the count exact.
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
    });
    ArenaList list;
    list.Add({.name = "Bad", .layout = "test_bad_layout", .icon = "crate"});
    eng::Entity& arena = scene().Instantiate(*list.TemplateNamed("Bad"));
    // Instantiating still yields an entity; the absent Level is what shows that the layout was not
    // built.
    EXPECT_EQ(arena.GetComponent<Level>(), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("test_bad_layout"), std::string::npos) << warnings[0];
}

TEST_F(ArenaBuild, EveryGameArenaHasAnIconSpawnsAndPlatforms) {
    std::vector<VsLevelData> levels = Arenas().VsLevels();
    ASSERT_FALSE(levels.empty());
    for (const VsLevelData& data : levels) {
        EXPECT_NE(data.icon, nullptr) << data.levelInst->name;
        eng::Entity& arena = scene().Instantiate(*data.levelInst);
        EXPECT_NE(arena.GetComponent<Level>(), nullptr) << data.levelInst->name;
        EXPECT_TRUE(arena.FindChild("LeftSpawn") && arena.FindChild("RightSpawn"))
            << data.levelInst->name;
        int platforms = 0;
        // The comparison adds 1 for a tagged child and 0 for another, such as a spawn.
        for (eng::Entity* child : arena.children()) platforms += child->tag == "Platform";
        EXPECT_GT(platforms, 0) << data.levelInst->name;
    }
}

// A ledge as it stands in a built arena: where, how big, and the loop it moves through.
struct Ledge {
    // Used only in failure messages; MirrorOf ignores it, since a ledge and its mirror image have
    // different names.
    std::string name;
    eng::Vec2 at, size;
    // Stays 0, with an empty loop, for a ledge that does not move.
    float speed = 0;
    std::vector<eng::Vec2> loop;
};

// Compares each axis with a small absolute tolerance, because built positions may carry float
// rounding.
bool Near(eng::Vec2 a, eng::Vec2 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
}

// Reflects across the line x = 0, so (-3, 2) becomes (3, 2).
eng::Vec2 Mirrored(eng::Vec2 p) {
    return {-p.x, p.y};
}

// Whether `b` is the mirror image of `a`. A loop may start anywhere on its mirror: a ledge
// moving across the middle reaches each side in turn.
bool MirrorOf(const Ledge& a, const Ledge& b) {
    if (!Near(Mirrored(a.at), b.at) || !Near(a.size, b.size) || a.speed != b.speed ||
        a.loop.size() != b.loop.size())
        return false;
    const std::size_t n = a.loop.size();
    // For the loop (-3, 2), (3, 2) the mirrored points are (3, 2), (-3, 2): shift 0 fails and
    // shift 1 matches. The points must still come in the same order. The minimum of one pass lets
    // two still ledges, with no points to compare, match.
    for (std::size_t shift = 0; shift < std::max<std::size_t>(n, 1); ++shift) {
        bool all = true;
        for (std::size_t i = 0; i < n && all; ++i)
            all = Near(Mirrored(a.loop[i]), b.loop[(i + shift) % n]);
        if (all) return true;
    }
    return false;
}

// Reads direct children only, so arenas instantiated earlier into the same scene do not mix in.
std::vector<Ledge> LedgesOf(eng::Entity& arena) {
    std::vector<Ledge> ledges;
    for (eng::Entity* child : arena.children()) {
        if (child->tag != "Platform") continue;
        Ledge l;
        l.name = child->name;
        l.at = child->Position();
        // Relies on each child tagged "Platform" carrying a BoxCollider.
        l.size = child->GetComponent<eng::BoxCollider>()->size;
        if (auto* mover = child->GetComponent<PlatformMover>()) {
            l.speed = mover->moveSpeed;
            for (eng::Entity* point : mover->positionTrs) l.loop.push_back(point->Position());
        }
        ledges.push_back(std::move(l));
    }
    return ledges;
}

// Two people on one keyboard expect mirror images: every ledge, its loop and the spawns.
TEST_F(ArenaBuild, EveryVersusArenaIsItsOwnMirrorImage) {
    for (const VsLevelData& data : Arenas().VsLevels()) {
        SCOPED_TRACE(data.levelInst->name);
        eng::Entity& arena = scene().Instantiate(*data.levelInst);
        const Level& level = *arena.GetComponent<Level>();
        EXPECT_TRUE(Near(Mirrored(level.GetSpawnPos(Side::left)), level.GetSpawnPos(Side::right)));
        const std::vector<Ledge> ledges = LedgesOf(arena);
        // The search includes the ledge itself, so one centred on x = 0 can be its own mirror
        // image.
        for (const Ledge& l : ledges)
            EXPECT_TRUE(std::any_of(ledges.begin(), ledges.end(),
                                    [&](const Ledge& other) { return MirrorOf(l, other); }))
                << l.name << " has no mirror image";
    }
}

}  // namespace
}  // namespace cd::content
