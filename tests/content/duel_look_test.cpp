// The duel's look: each fighter's animator answers the fighter's triggers, and the effects of
// a fight remove themselves once it is over.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <tuple>

#include "content/art/palette.h"
#include "core/fighter.h"
#include "core/fighter_input.h"
#include "core/projectile.h"
#include "platform/animation/animator.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "support/harness.h"
#include "testing/duel_scene.h"

namespace cd {
namespace {

// Each test starts from a freshly loaded Duel scene, changes a fighter's triggers, gravity or
// input, steps the runtime, and reads the result from the fighter's named child entities or from
// what the fight has spawned. The fixture finds both fighters once, after the first step, and
// keeps them for the test body. Changes show up only after a step, so each check follows one.
class DuelLook : public testing_support::Harness {
  protected:
    DuelLook() {
        // Must come before the load, which finds the scene by its name.
        RegisterDuelScene();
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(runtime().LoadSceneNow("Duel"));
        Step();
        for (Fighter* f : scene().FindAll<Fighter>()) fighters[static_cast<int>(f->MySide())] = f;
    }
    static eng::Animator& Anim(Fighter* f) { return *f->entity().GetComponent<eng::Animator>(); }
    static eng::Entity* Part(Fighter* f, const char* name) { return f->entity().FindChild(name); }

    // Indexed by the numeric value of Side. A side whose fighter was not found stays null, so
    // tests check before using it.
    Fighter* fighters[2] = {};
};

TEST_F(DuelLook, EachSideHasItsOwnPictureMirroredForTheRight) {
    ASSERT_TRUE(fighters[0] && fighters[1]);
    auto picture = [&](Fighter* f) {
        return Part(f, "sprite")->GetComponent<eng::SpriteRenderer>()->sprite->name;
    };
    EXPECT_EQ(picture(fighters[0]), "fighter_red");
    EXPECT_EQ(picture(fighters[1]), "fighter_blue");
    EXPECT_TRUE(fighters[1]->view->ActiveInHierarchy());
    // Holds when exactly one of the two views points towards positive x; it does not fix which
    // one.
    EXPECT_NE(fighters[0]->view->Right().x > 0, fighters[1]->view->Right().x > 0);
}

// Each side's marker floats over its fighter's head the right way up and unmirrored, so the
// "1" and the "2" read however the fighter faces or turns.
TEST_F(DuelLook, EachFighterWearsItsSidesMarkerUprightOverItsHead) {
    ASSERT_TRUE(fighters[0] && fighters[1]);
    for (Fighter* f : fighters)
        for (bool upsideDown : {false, true}) {
            // The upright pass runs first, so the second pass turns a fighter that was already
            // standing upright.
            f->SetGravityInverted(upsideDown);
            Step();
            const eng::Entity& marker = *Part(f, "sideMarker");
            EXPECT_EQ(marker.GetComponent<eng::SpriteRenderer>()->sprite->name,
                      f->MySide() == Side::left ? "side_marker_1" : "side_marker_2");
            EXPECT_FALSE(marker.IsMirrored()) << f->entity().name << upsideDown;
            // Right().x is the cosine of the marker's turn: above 0.99 allows about 8 degrees,
            // while a marker turned over with its fighter would give -1.
            EXPECT_GT(marker.Right().x, 0.99f) << f->entity().name << upsideDown;
            // Compared in world space, so "over" means up the screen even while the fighter hangs
            // upside down.
            EXPECT_GT(marker.Position().y, Part(f, "sprite")->Position().y)
                << f->entity().name << upsideDown;
        }
}

// The light comes from one side of the sky: a shadow falls down and right of the feet, however
// the fighter faces or turns.
TEST_F(DuelLook, ShadowsFallTheSameWayWhateverTheFighterFacesOrTurns) {
    for (Fighter* f : fighters)
        for (bool upsideDown : {false, true}) {
            f->SetGravityInverted(upsideDown);
            Step();
            const eng::Vec2 sprite = Part(f, "sprite")->Position();
            const eng::Vec2 shadow = Part(f, "shadow")->Position();
            // The offset is measured from the sprite in world space. One that turned with the
            // fighter would flip its signs, for example to +0.2 in y when upside down.
            EXPECT_NEAR(shadow.x - sprite.x, 0.3f, 0.01f) << f->entity().name << upsideDown;
            EXPECT_NEAR(shadow.y - sprite.y, -0.2f, 0.01f) << f->entity().name << upsideDown;
        }
}

TEST_F(DuelLook, TriggersPlayTheirClipsAndDyingIsFinal) {
    Fighter* f = fighters[0];
    ASSERT_TRUE(f);
    eng::Animator& anim = Anim(f);
    eng::Entity* body = Part(f, "body");
    eng::Entity* flash = Part(f, "flash");

    // A trigger is only a request; the animator acts on it during the steps that follow.
    anim.SetTrigger("jump");
    Step(4);
    EXPECT_EQ(anim.CurrentState(), "Fighter_Jump");
    EXPECT_GT(body->localScale.y, 1.1f) << "stretched on take-off";

    // Play enters the state directly, so the landing pose is checked without a real landing.
    anim.Play("Fighter_Land");
    Step();
    EXPECT_LT(body->localScale.y, 1) << "squashed on landing";

    anim.SetTrigger("hit");
    Step();
    EXPECT_TRUE(flash->activeSelf());
    // Long enough for the flash to switch off and for the hit to fall back to idle without another
    // trigger.
    StepSeconds(0.5f);
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_EQ(anim.CurrentState(), "Fighter_Idle");

    // The killing blow fires both; the death wins and nothing brings the fighter back.
    anim.SetTrigger("hit");
    // Set after "hit" and before the step, so both are pending at once and taking the first one
    // set would give the wrong state.
    anim.SetTrigger("die");
    Step();
    EXPECT_EQ(anim.CurrentState(), "Fighter_Die");
    anim.SetTrigger("jump");
    anim.SetTrigger("shoot");
    StepSeconds(1);
    EXPECT_EQ(anim.CurrentState(), "Fighter_Die");
}

TEST_F(DuelLook, EachSidesShotsWearItsColourAndTrail) {
    ASSERT_TRUE(fighters[0] && fighters[1]);
    std::map<Side, std::set<std::string>> pictures;
    std::map<Side, std::set<std::tuple<float, float, float>>> trails;
    // std::set needs an ordering, which a tuple of the three channels provides; alpha is left out
    // of the comparison.
    auto rgb = [](eng::Color c) { return std::tuple(c.r, c.g, c.b); };
    std::map<Side, std::size_t> longestTrail;
    // Ends as soon as both sides have fired and each has shown a trail of three points, and gives
    // up after 600 frames so that a silent side fails the checks below instead of hanging.
    for (int frame = 0; frame < 600 && (pictures.size() < 2 || longestTrail[Side::left] < 3 ||
                                        longestTrail[Side::right] < 3);
         ++frame) {
        Step();
        for (Projectile* p : scene().FindAll<Projectile>()) {
            // A projectile with no owner, or whose owner is not a Fighter, belongs to neither side
            // and is skipped.
            const Fighter* owner = p->Owner() ? p->Owner()->GetComponent<Fighter>() : nullptr;
            if (!owner) continue;
            const eng::Entity& e = p->entity();
            pictures[owner->MySide()].insert(
                e.FindChild("sprite")->GetComponent<eng::SpriteRenderer>()->sprite->name);
            const auto* line = e.GetComponent<eng::LineRenderer>();
            trails[owner->MySide()].insert(rgb(line->color));
            // Trails differ in length from shot to shot and frame to frame, so only the longest
            // seen is kept.
            longestTrail[owner->MySide()] =
                std::max(longestTrail[owner->MySide()], line->points.size());
        }
    }
    // The sets gather the picture of each shot seen, so a single element means that no shot of
    // that side wore another one. A side that never fired leaves an empty set and fails.
    EXPECT_THAT(pictures[Side::left], ::testing::ElementsAre("projectile_left"));
    EXPECT_THAT(pictures[Side::right], ::testing::ElementsAre("projectile_right"));
    EXPECT_THAT(trails[Side::left], ::testing::ElementsAre(rgb(Palette::kLeft)));
    EXPECT_THAT(trails[Side::right], ::testing::ElementsAre(rgb(Palette::kRight)));
    EXPECT_GE(longestTrail[Side::left], 3u) << "a shot in flight leaves a streak";
}

TEST_F(DuelLook, EffectsOfAFightRemoveThemselves) {
    // Lets the fight run so that jumps, shots and hits have time to spawn effects.
    StepSeconds(6);
    for (Fighter* f : fighters)
        if (f && f->fighterInput) f->fighterInput->TurnOff();
    // With the inputs off, this is the time the last effects get to finish and remove themselves.
    StepSeconds(3);
    for (const char* effect :
         {"JumpPuff", "LandDust", "MuzzleFlash", "Impact", "DamageEffect", "DamageHeart"})
        EXPECT_EQ(scene().FindEntity(effect), nullptr) << effect << " outlived its animation";
}

}  // namespace
}  // namespace cd
