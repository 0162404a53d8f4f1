// The collect pass and what each drawing component asks for, headless.
#include "platform/graphics/collect.h"

#include <gtest/gtest.h>

#include "platform/graphics/line_renderer.h"
#include "platform/graphics/screen_overlay.h"
#include "platform/graphics/sprite_renderer.h"
#include "support/harness.h"

namespace {
using eng::DrawCommand;
using eng::Vec2;

// Builds small scenes, runs the collect pass and reads the draw commands it yields, without
// drawing them. Collect() refills the fixture's one list and returns a reference into it, so
// another call changes what an earlier reference shows. The renderers from Add() share one sprite
// of 16 x 32 pixels at 16 per unit, which makes 1 x 2 units, with the pivot in the middle of its
// lower edge; the expected bounds and clips follow from that.
class CollectTest : public testing_support::Harness {
  protected:
    CollectTest() {
        sprite_.width = 16, sprite_.height = 32, sprite_.pixelsPerUnit = 16;
        sprite_.pivot = {0.5f, 0};
    }
    eng::SpriteRenderer& Add(const char* name, Vec2 at, int layer = 0, int order = 0) {
        eng::Entity& e = scene().CreateEntity(name);
        e.localPosition = at;
        return e.AddComponent<eng::SpriteRenderer>(&sprite_, layer, order);
    }
    const std::vector<DrawCommand>& Collect() {
        eng::CollectDrawables(scene(), list_);
        return list_.commands();
    }
    eng::Sprite sprite_;
    eng::DrawList list_;
};

TEST_F(CollectTest, OnlyActiveEnabledDrawablesInLayerThenOrderThenCreationOrder) {
    // Created first but expected last, so creation order alone cannot pass the test.
    Add("front", {}, 2, 0);
    Add("tie-first", {1, 0}, 0, 1);
    Add("tie-second", {2, 0}, 0, 1);
    Add("hidden", {}).entity().SetActive(false);
    Add("off", {}).SetEnabled(false);
    Add("middle", {}, 0, 5);
    Add("dying", {}).entity().Destroy();  // still there until the frame ends
    ASSERT_EQ(Collect().size(), 4u);
    std::vector<int> layers, orders;
    for (const DrawCommand& c : Collect()) layers.push_back(c.layer), orders.push_back(c.order);
    // Layer counts before order: "front" has order 0 but layer 2 and comes last, while "middle"
    // with order 5 follows the two ties with order 1.
    EXPECT_EQ(layers, (std::vector<int>{0, 0, 0, 2}));
    EXPECT_EQ(orders, (std::vector<int>{1, 1, 5, 0}));
    EXPECT_EQ(Collect()[0].transform.tx, 1) << "equal layer and order keep creation order";
    EXPECT_EQ(Collect()[1].transform.tx, 2);
}

TEST_F(CollectTest, SpritesCarryTheWorldMatrixIncludingTheMirror) {
    eng::Entity& parent = scene().CreateEntity("parent");
    parent.localPosition = {3, 1};
    parent.mirrored = true;
    eng::SpriteRenderer& r = Add("child", {});
    r.entity().SetParent(&parent, false);
    r.entity().localPosition = {1, 0};
    r.flipY = true;
    const DrawCommand& c = Collect().at(0);
    EXPECT_EQ(c.kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(c.space, eng::Space::World);
    // The parent stands at (3, 1) and its mirror turns the child's +1 into -1, so the child's
    // origin lands on (3 - 1, 1 + 0).
    EXPECT_EQ(c.transform.Point({0, 0}), Vec2(2, 1)) << "local +x is world -x under a mirror";
    EXPECT_LT(c.transform.Determinant(), 0);
    EXPECT_TRUE(c.flipY);
    // Bounds: 1 x 2 units standing on the pivot.
    eng::Rect b = r.Bounds();
    // The child stands at x = 2 and is 1 unit wide around its centred pivot, so its left edge is 2
    // - 0.5.
    EXPECT_FLOAT_EQ(b.x, 1.5f);
    EXPECT_FLOAT_EQ(b.h, 2);
}

TEST_F(CollectTest, SlicedSizeDoesNotFollowTheScale) {
    eng::SpriteRenderer& r = Add("strip", {});
    r.drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    r.size = {10, 1};
    r.entity().localScale = {2, 2};
    const DrawCommand& c = Collect().at(0);
    EXPECT_EQ(c.mode, DrawCommand::Mode::Sliced);
    // The command keeps the unscaled size because the transform already carries the scale. Scaling
    // both would draw the strip 40 units wide instead of 20.
    EXPECT_EQ(c.drawSize, Vec2(10, 1));
    EXPECT_FLOAT_EQ(r.Bounds().w, 20) << "the entity's scale still applies to the whole strip";
}

TEST_F(CollectTest, MaskedRenderersAreClippedToTheNearestMaskOrNotDrawn) {
    eng::Entity& maskEntity = scene().CreateEntity("mask");
    maskEntity.localPosition = {0, 0};
    eng::SpriteMask& mask = maskEntity.AddComponent<eng::SpriteMask>();
    mask.sprite = &sprite_;
    eng::SpriteRenderer& inside = Add("inside", {});
    // Being a child of the mask's entity is what ties this renderer to the mask; the orphan has no
    // such parent.
    inside.entity().SetParent(&maskEntity);
    inside.maskInteraction = eng::MaskInteraction::VisibleInsideMask;
    eng::SpriteRenderer& orphan = Add("orphan", {5, 5});
    orphan.maskInteraction = eng::MaskInteraction::VisibleInsideMask;
    Add("plain", {});

    const auto& cmds = Collect();
    ASSERT_EQ(cmds.size(), 2u) << "a masked renderer outside every mask shows nothing";
    EXPECT_TRUE(cmds[0].clipped);
    // The clip is the mask sprite's own rectangle: 1 x 2 units around a centred pivot at x = 0, so
    // it starts at -0.5.
    EXPECT_FLOAT_EQ(cmds[0].clip.x, -0.5f);
    EXPECT_FLOAT_EQ(cmds[0].clip.w, 1);
    EXPECT_FLOAT_EQ(cmds[0].clip.h, 2);
    EXPECT_FALSE(cmds[1].clipped);

    // With its mask off, "inside" is dropped rather than drawn unclipped, which leaves only
    // "plain".
    mask.SetEnabled(false);
    EXPECT_EQ(Collect().size(), 1u);
}

TEST_F(CollectTest, LinesInWorldOrLocalSpace) {
    eng::Entity& e = scene().CreateEntity("rope");
    e.localPosition = {10, 0};
    eng::LineRenderer& line = e.AddComponent<eng::LineRenderer>();
    line.points = {{0, 0}, {1, 0}, {1, 1}};
    line.loop = true;
    // A copy, since the next Collect() refills the list that a reference would point into.
    DrawCommand world = Collect().at(0);
    // World points are used as they are, so the entity's x of 10 must not be added; in local
    // space, below, it is.
    EXPECT_EQ(world.transform.Point({0, 0}), Vec2(0, 0));
    EXPECT_EQ(world.points.size(), 4u) << "a loop closes on its first point";
    line.useWorldSpace = false;
    EXPECT_EQ(Collect().at(0).transform.Point({0, 0}), Vec2(10, 0));
    // The loop is still on, yet a lone point must not be closed into a line onto itself.
    line.points.resize(1);
    EXPECT_TRUE(Collect().empty()) << "one point is no line";
}

TEST_F(CollectTest, OverlayColoursLastOneFrame) {
    // Pending colours are static, not part of the scene, so a colour that stayed queued would leak
    // into later tests.
    eng::ScreenOverlay::Draw(eng::Color(1, 0, 0, 0.5f));
    eng::ScreenOverlay::Draw(eng::Color::Clear());  // invisible: dropped
    EXPECT_EQ(eng::ScreenOverlay::Pending().size(), 1u);
    // Runs a frame with no drawing in it, so the queue has to be emptied by the frame itself.
    Step();
    EXPECT_TRUE(eng::ScreenOverlay::Pending().empty()) << "a run that never draws keeps nothing";
}

}  // namespace
