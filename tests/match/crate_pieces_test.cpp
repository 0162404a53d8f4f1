// What is left of a crate: debris leaving the view, and the decorative IntroCrate breaking on
// a platform.
#include "arena/cam.h"
#include "content/crate_templates.h"
#include "core/coins_crate.h"
#include "core/crate_debri.h"
#include "core/intro_crate.h"
#include "match_test_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "testing/wired_cam.h"

namespace cd::testing {
namespace {

// Checks how crate leftovers end, first for loose debris and then, in the second fixture, for the
// IntroCrate. Debris is placed at measured distances past a fixed camera's edges and given one
// step to be removed or kept. The IntroCrate is assembled by hand above a platform, so its pop-up
// and pieces can be followed after the crate itself is gone. Entity handles tell in both halves
// whether something still exists.
class CratePieces : public MatchTest {
  protected:
    CratePieces() {
        cam = &AddWiredCam(scene().CreateEntity("Camera"));
        cam->isMovable = false;
    }
    Cam* cam = nullptr;
};

TEST_F(CratePieces, DebrisIsRemovedMoreThanFourUnitsPastAnyEdge) {
    const eng::Vec2 edges[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (eng::Vec2 edge : edges) {
        for (float past : {3.5f, 4.5f}) {
            // Width and Height are half extents, so for edge {0, 1} and 4.5 past, the piece sits
            // at (0, Height + 4.5).
            const eng::Vec2 at{edge.x * (cam->Width() + past), edge.y * (cam->Height() + past)};
            eng::Entity& piece = scene().Instantiate(content::CrateDebrisTemplate(), at);
            // Without gravity the piece keeps its distance through the step; 3.5 and 4.5 lie half
            // a unit either side of the limit.
            piece.GetComponent<eng::Rigidbody>()->gravityScale = 0;
            eng::EntityHandle handle(&piece);
            Step();
            EXPECT_EQ(!handle, past > 4) << "edge " << edge.x << "," << edge.y << " past " << past;
            // A kept piece is destroyed and given a step to go, so each case starts with an empty
            // scene.
            if (handle) handle->Destroy();
            Step();
        }
    }
}

// Records the amount the pop-up was asked to show.
class PopupProbe : public eng::Component, public ICoinsEarnedEffect {
  public:
    // Writes through a pointer into the fixture, so the amount can be read whatever becomes of the
    // pop-up. The pointer must be set before Init runs.
    void Init(float amount) override { *shown = amount; }
    float* shown = nullptr;
};

// Drops a hand-built IntroCrate from one unit above a tagged box and watches what its landing
// leaves behind.
class IntroCrateTest : public MatchTest {
  protected:
    // A crate falling onto a platform just below it, with a pop-up and two inactive pieces.
    IntroCrate& DropCrate(float platformY, const char* tag = "Platform") {
        eng::Entity& platform = scene().CreateEntity(tag);
        platform.tag = tag;
        platform.SetPosition({0, platformY});
        platform.AddComponent<eng::BoxCollider>().size = {4, 0.4f};
        IntroCrate* made = nullptr;
        scene().Instantiate(
            [&](eng::Entity& root) {
                root.AddComponent<eng::Rigidbody>();
                // As a trigger the crate notices the box without resting on it, so only its own
                // code can end the fall.
                root.AddComponent<eng::BoxCollider>().isTrigger = true;
                made = &root.AddComponent<IntroCrate>();
                eng::Entity& popup = root.AddChild("popup");
                popup.AddComponent<PopupProbe>().shown = &shown;
                made->_coinsEarnedEffect = &popup;
                for (const char* name : {"piece0", "piece1"}) {
                    eng::Entity& piece = root.AddChild(name);
                    piece.AddComponent<eng::Rigidbody>().gravityScale = 0;
                    piece.AddComponent<eng::BoxCollider>().isTrigger = true;  // gives it mass
                    piece.SetActive(false);
                    made->debris.push_back(&piece);
                }
            },
            "IntroCrate", {0, platformY + 1});
        return *made;
    }

    float shown = -1;  // what the pop-up was asked to show; -1: never asked

    int BreakSounds() const {
        // Either sound counts, and a sum of 1 means exactly one of them played.
        return Played("intro crate brake 1") + Played("intro crate brake 2");
    }
};

TEST_F(IntroCrateTest, BreaksOnAPlatformShowingOneCoinAndItsPieces) {
    IntroCrate& crate = DropCrate(-2);
    eng::EntityHandle handle(&crate.entity());
    eng::Entity& popup = *crate._coinsEarnedEffect;
    // The pop-up and piece pointers are copied out now, because the crate that lists them is gone
    // by the time they are checked.
    std::vector<eng::Entity*> pieces = crate.debris;
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 240));
    EXPECT_EQ(BreakSounds(), 1);
    EXPECT_EQ(shown, 1);
    // Having no parent is what lets the pop-up and the pieces outlive the crate.
    EXPECT_EQ(popup.parent(), nullptr);
    for (eng::Entity* piece : pieces) {
        EXPECT_TRUE(piece->activeSelf());
        EXPECT_EQ(piece->parent(), nullptr);
    }
    // The pieces have no gravity, so any speed must come from the break.
    EXPECT_GT((pieces[0]->GetComponent<eng::Rigidbody>()->velocity()).Length(), 0)
        << "thrown by an impulse";
}

TEST_F(IntroCrateTest, LowLandingBreaksWithItsSoundOnly) {
    IntroCrate& crate = DropCrate(-7);  // lands at about y = -6
    eng::EntityHandle handle(&crate.entity());
    // A handle this time, since this piece is expected to be destroyed along with its parent.
    eng::EntityHandle piece(crate.debris[0]);
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 240));
    EXPECT_EQ(BreakSounds(), 1);
    EXPECT_EQ(shown, -1);
    EXPECT_FALSE(piece) << "the pieces go with the crate";
}

TEST_F(IntroCrateTest, OnlyPlatformsBreakIt) {
    // The same drop as the first test except for the tag, so the tag alone decides the outcome.
    IntroCrate& crate = DropCrate(-2, "Rock");
    eng::EntityHandle handle(&crate.entity());
    StepSeconds(2);  // it falls through the rock
    EXPECT_TRUE(handle);
    EXPECT_EQ(BreakSounds(), 0);
}

}  // namespace
}  // namespace cd::testing
