/*
 * Works out where an entity ends up in the world from its own local placement and its parent's:
 * position, facing, rotation and whether it is active. A test builds a parent and child in the
 * harness scene, changes one of them, and reads the world values back at once, with no frame
 * stepped in between.
 */
#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

class Transform : public testing_support::Harness {};

void ExpectNear(eng::Vec2 a, eng::Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(Transform, MirroredEntityFacesMinusXAndMirrorsItsChildren) {
    eng::Entity& fighter = scene().CreateEntity("fighter");
    fighter.SetPosition({3, 1});
    eng::Entity& muzzle = fighter.AddChild("muzzle");
    muzzle.localPosition = {1, 0.5f};
    ExpectNear(fighter.Right(), {1, 0});
    ExpectNear(muzzle.Position(), {4, 1.5f});
    fighter.mirrored = true;
    ExpectNear(fighter.Right(), {-1, 0});
    // The muzzle's local x of 1 now counts to the left, so 3 - 1 = 2; its height stays 1 + 0.5, as
    // mirroring leaves y alone.
    ExpectNear(muzzle.Position(), {2, 1.5f});
    EXPECT_TRUE(muzzle.IsMirrored());
}

TEST_F(Transform, ReparentingKeepsTheWorldPlacement) {
    eng::Entity& platform = scene().CreateEntity("platform");
    platform.SetPosition({10, 2});
    platform.localRotation = 30;
    platform.localScale = {2, 2};
    eng::Entity& fighter = scene().CreateEntity("fighter");
    fighter.SetPosition({11, 3});
    fighter.mirrored = true;
    eng::Vec2 right = fighter.Right();
    fighter.SetParent(&platform);
    ExpectNear(fighter.Position(), {11, 3});
    ExpectNear(fighter.Right(), right);
    platform.SetPosition({0, 0});  // carried with its parent
    // The platform moved by (-10, -2) and so did the fighter, from (11, 3) to (1, 1).
    ExpectNear(fighter.Position(), {1, 1});
    fighter.SetParent(nullptr);
    ExpectNear(fighter.Position(), {1, 1});
    ExpectNear(fighter.Right(), right);
}

TEST_F(Transform, WorldRotationRoundTripsMirroredOrNot) {
    for (bool mirror : {false, true}) {
        eng::Entity& parent = scene().CreateEntity("p");
        parent.localRotation = 20;
        parent.mirrored = mirror;
        eng::Entity& child = parent.AddChild("c");
        child.SetRotation(75);
        EXPECT_NEAR(child.Rotation(), 75, 1e-3f) << "mirrored " << mirror;
    }
}

TEST_F(Transform, ActivityFollowsTheHierarchy) {
    eng::Entity& root = scene().CreateEntity("root");
    eng::Entity& child = root.AddChild("child");
    root.SetActive(false);
    // Switching the root off leaves the child's own flag set, which is why detaching it is enough
    // to make it active again.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    child.SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

}  // namespace
