// A vs match played through the devices: the pad's spawn button, the touch controls'
// respawn button and wait-for-touch area, perks across a respawn, and what still works once
// the match is over.
#include <gtest/gtest.h>

#include <vector>

#include "content/match_assets.h"
#include "content/screens/slot_fill_hint.h"
#include "content/supershots.h"
#include "controls/control_group.h"
#include "core/crate.h"
#include "core/level.h"
#include "core/projectile.h"
#include "match_test_fixture.h"
#include "perks/perk_base.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/physics/rigidbody.h"

namespace cd::testing {
namespace {

using eng::GamepadButton;
using eng::Key;

// Plays versus matches from the device end: keys, pad buttons and touches go in, and the tests
// read fighters, slots, labels and hints out of the running scene. SetUp fixes the window at 1280
// x 720 before loading, since tap points and arrow positions are given for that size. Input takes
// effect only as frames are stepped, so each helper steps after pressing and again after
// releasing. The crate-count test needs no scene and stands outside the fixture.
class VsMatchPlay : public MatchTest {
  protected:
    void SetUp() override {
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
        eng::Screen::hasTouchScreen = true;  // the touch buttons show from the start
        Load("VsGame");
    }

    // The release gets its own step, so two calls in a row count as two presses. The pad must have
    // been connected under the same id first.
    void PadPress(GamepadButton button) {
        eng::Devices::PadButton(kPad, button, true);
        Step();
        eng::Devices::PadButton(kPad, button, false);
        Step();
    }

    // A tap at a point given in canvas units from the lower-left (the canvas is 1280 x 720).
    void Tap(eng::Vec2 at) {
        // Pointer positions count down from the top, so y is flipped: a tap at (150, 150) is sent
        // as (150, 570).
        const eng::Vec2 px{at.x, 720 - at.y};
        eng::Devices::PointerDown(1, px);
        Step();
        eng::Devices::PointerUp(1, px);
        Step();
    }

    ControlGroup& GroupOf(Side side) {
        for (ControlGroup* g : scene().FindAll<ControlGroup>())
            if (g->side == side) return *g;
        // The caller gets a reference, so a missing side ends the test here instead of handing
        // back null.
        throw std::runtime_error("no control group on that side");
    }

    static constexpr int kPad = 7;
};

TEST_F(VsMatchPlay, PadSouthButtonSpawnsAndRespawnsTheLeftFighterOnly) {
    eng::Devices::PadConnected(kPad);
    PadPress(GamepadButton::South);
    ASSERT_EQ(FightersOf(Side::left).size(), 1u);
    EXPECT_TRUE(FightersOf(Side::right).empty());
    Kill(Side::left);
    // The same button that joined now respawns, and the one connected pad still does nothing for
    // the right side.
    PadPress(GamepadButton::South);
    EXPECT_TRUE(PlayerOf(Side::left).currentFighter);
    EXPECT_TRUE(FightersOf(Side::right).empty());
}

TEST_F(VsMatchPlay, RespawnButtonSpawnsItsSidesFighter) {
    Tap({150, 150});  // the left side's respawn button, in its bottom corner
    ASSERT_TRUE(PlayerOf(Side::left).currentFighter);
    EXPECT_FALSE(PlayerOf(Side::right).currentFighter);
    // The right side's button mirrors the left one, at x = 1130.
    Tap({1280 - 150, 150});
    EXPECT_TRUE(PlayerOf(Side::right).currentFighter);
}

TEST_F(VsMatchPlay, TouchingItsHalfBringsTheHiddenControlsBack) {
    Press(Key::X);
    Press(Key::X);  // a key press hides the touch controls
    ControlGroup& left = GroupOf(Side::left);
    ASSERT_TRUE(left.waitForTouchTr->activeSelf());
    std::vector<Side> touched;
    auto sub =
        Player::playerTouchedWaitForTouchEvent().Subscribe([&](Side s) { touched.push_back(s); });
    // The middle is at x = 640, so this tap lies outside the left half and must add nothing to the
    // list; only the next one reports a side.
    Tap({900, 500});  // the right half
    Tap({400, 500});
    sub.Reset();
    EXPECT_EQ(touched, std::vector<Side>{Side::left});
    EXPECT_TRUE(left.controlsTr->activeSelf());
    EXPECT_FALSE(left.waitForTouchTr->activeSelf());
}

TEST_F(VsMatchPlay, PerksStayWithTheSideAcrossARespawn) {
    PerkMaxHealth tough("TestHealth", "Health", 1);
    content::Values(Side::left).perks.slots[0].Perk = &tough;
    Press(Key::X);
    // Read from the first fighter with the perk in place, as the value the second must match.
    const float boosted = PlayerOf(Side::left).currentFighter->Stats().maxHealthData.Value;
    Kill(Side::left);
    Press(Key::X);
    // Fetched anew, because the respawn made another fighter and the first one is dead.
    Fighter& second = *PlayerOf(Side::left).currentFighter;
    EXPECT_EQ(content::Values(Side::left).perks.slots[0].Perk, &tough);
    EXPECT_FLOAT_EQ(second.Stats().maxHealthData.Value, boosted);
    // The respawned fighter starts with its health full up to the boosted maximum, not the plain
    // one.
    EXPECT_FLOAT_EQ(second.GetComponent<Health>()->getHealth(), boosted);
}

TEST_F(VsMatchPlay, SpawnEffectAppearsAtTheSpawnPointAndGoes) {
    const eng::Template* effect = PlayerOf(Side::right).spawnVfx;
    ASSERT_NE(effect, nullptr) << "the scene gives each side a spawn effect";
    Press(Key::N);
    // The spawned copy carries its template's name, which is how it is found here and found
    // missing later.
    eng::Entity* shown = scene().FindEntity(effect->name);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Position(), Level::instance()->GetSpawnPos(Side::right));
    EXPECT_EQ(Played("spawn"), 1);
    StepSeconds(2);
    EXPECT_EQ(scene().FindEntity(effect->name), nullptr) << "a one-shot effect removes itself";
}

TEST_F(VsMatchPlay, AnArrowUnderThePanelsPointsAtAFighterOutOfSightAbove) {
    Press(Key::X);
    Fighter& f = *PlayerOf(Side::left).currentFighter;
    // Kinematic, so gravity doesn't pull the fighter away from where the test puts it.
    f.GetComponent<eng::Rigidbody>()->SetBodyType(eng::BodyType::Kinematic);
    eng::Entity* arrow = scene().FindEntity("LeftOffView");
    eng::Entity* otherArrow = scene().FindEntity("RightOffView");
    ASSERT_TRUE(arrow && otherArrow);
    const eng::Camera& cam = *eng::Camera::Main(scene());
    // The view's upper edge in world units: the camera's centre plus half its height.
    const float top = cam.Position().y + cam.HalfHeight();
    // Canvas units match window pixels at 1280 x 720; the arrow hangs from its top edge.
    auto arrowAt = [&](eng::Vec2 p) {
        f.entity().SetPosition(p);
        // Leftover speed would still carry a kinematic body off during the two steps, so it is
        // cleared.
        f.GetComponent<eng::Rigidbody>()->SetVelocity({});
        Step(2);
        return arrow->GetComponent<eng::UIRect>()->anchoredPosition;
    };

    arrowAt({-2, 0});
    EXPECT_FALSE(arrow->activeSelf()) << "in plain view";
    // One unit above the view's edge, fully out of sight.
    const eng::Vec2 above = arrowAt({-2, top + 1});
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_FALSE(otherArrow->activeSelf()) << "the other side has no fighter to point at";
    EXPECT_NEAR(above.x, cam.WorldToScreen({-2, 0}).x, 2);
    // The y here counts up from the bottom, so the arrow's top edge has to stay below 720 - 92 =
    // 628.
    EXPECT_LT(above.y, 720 - 92) << "under the panels, not behind them";
    // Still 0.3 inside the camera's view, so a test against the view's edge alone would hide the
    // arrow.
    arrowAt({-2, top - 0.3f});
    EXPECT_TRUE(arrow->activeSelf()) << "behind the panels still counts as out of sight";
    // The fighter is 0.1 from the view's left edge, where an arrow straight below it would be cut
    // off; its x is held at 20 instead.
    EXPECT_NEAR(arrowAt({cam.Position().x - cam.HalfWidth() + 0.1f, top + 1}).x, 20, 1)
        << "kept inside the window";

    Kill(Side::left);
    EXPECT_FALSE(arrow->activeSelf()) << "no marker for the dead";
}

TEST_F(VsMatchPlay, LabelsSayJoinUntilTheFirstDeathAndNameTheirKeys) {
    auto caption = [&](Side side) {
        // The caption is reached by entity names, so renaming any step of this path breaks the
        // test.
        eng::Entity& group = GroupOf(side).entity();
        return group.FindChild("respawn")
            ->FindChild("respawnButton")
            ->FindChild("caption")
            ->GetComponent<eng::UILabel>()
            ->text;
    };
    auto keyOf = [&](Side side, const char* button) {
        return GroupOf(side)
            .entity()
            .FindChild("controls")
            ->FindChild(button)
            ->FindChild("Key")
            ->GetComponent<eng::UILabel>()
            ->text;
    };
    EXPECT_EQ(caption(Side::left), "Join");
    EXPECT_EQ(keyOf(Side::left, "shoot"), "C");
    EXPECT_EQ(keyOf(Side::right, "shoot"), "M");
    EXPECT_EQ(keyOf(Side::right, "jump"), "N");
    // The left side joins and dies while the right has done neither, which shows that the wording
    // is kept per side.
    Press(Key::X);
    Kill(Side::left);
    EXPECT_EQ(caption(Side::left), "Respawn");
    EXPECT_EQ(caption(Side::right), "Join") << "the other side has not played yet";
}

TEST(CratesLeft, CountsTheCratesStillToBreakForTheNextSupershot) {
    struct Case {
        float needed, progress;
        int left;
    };
    // Progress is the filled share, not a number of crates: 5 needed at 0.6 leaves 5 x 0.4 = 2. A
    // part of a crate counts as a whole one, so 3 at 0.99 leaves 1, and a full share still says 1,
    // never 0. A third has no exact float, yet 3 at 1/3 must give 2 and not 3.
    for (Case c : {Case{3, 0, 3}, Case{3, 1 / 3.0f, 2}, Case{3, 0.99f, 1}, Case{5, 0.6f, 2},
                   Case{3, 1, 1}, Case{1, 0, 1}})
        EXPECT_EQ(content::SlotFillHint::CratesLeft(c.needed, c.progress), c.left)
            << c.needed << " at " << c.progress;
}

TEST_F(VsMatchPlay, AnEmptySlotShowsTheCratesThatFillIt) {
    eng::Entity& use = *scene().FindEntity("LeftSupershotUse");
    eng::Entity& reserve = *scene().FindEntity("LeftSupershotSwitch");
    auto hint = [](eng::Entity& button) { return button.FindChild("FillHint"); };
    Step();
    EXPECT_FALSE(hint(use)->activeSelf()) << "nothing to count before the fighter is in";
    Press(Key::X);
    // Taken from the fighter's own stats, so the test holds whatever number the fighter needs.
    const int needed =
        static_cast<int>(PlayerOf(Side::left).currentFighter->Stats().cratesAmountData.Value);
    ASSERT_TRUE(hint(use)->activeSelf());
    EXPECT_FALSE(hint(reserve)->activeSelf());
    // The label is a multiplication sign and the number: a need of 3 reads ×3.
    EXPECT_EQ(hint(use)->FindChild("Count")->GetComponent<eng::UILabel>()->text,
              "\u00d7" + std::to_string(needed));
    // Filling the slot directly spares breaking crates; the step after it lets both hints catch
    // up.
    content::Slots(Side::left).current.value = content::SupershotNamed("BalloonSupershot");
    Step();
    EXPECT_FALSE(hint(use)->activeSelf());
    EXPECT_TRUE(hint(reserve)->activeSelf()) << "the reserve is the next to fill";
}

TEST_F(VsMatchPlay, AfterTheEndFightersTakeNoInputWhileCratesKeepComing) {
    // The scene is already loaded by now, so this works only because the limit is read when a kill
    // happens.
    content::TheMatchSetup().killsToWin = 1;
    Press(Key::X);
    Press(Key::N);
    StepSeconds(1);  // landed, jumps refilled
    int jumps = 0;
    auto sub = Fighter::jumpUsedEvent().Subscribe([&](Side s) { jumps += s == Side::left; });
    // Shows that the key and the counter work, so a count that stays at 1 after the end means the
    // input was refused.
    Press(Key::X);
    ASSERT_EQ(jumps, 1) << "the jump key works while the match runs";
    StepSeconds(1);

    Kill(Side::right);
    ASSERT_TRUE(PlayerOf(Side::right).isFinished);
    // Counted after the end, so shots still in flight are part of the baseline.
    const std::size_t shots = scene().FindAll<Projectile>().size();
    Press(Key::X);
    Press(Key::C);
    // The right fighter is dead, so this key would normally respawn it.
    Press(Key::N);
    sub.Reset();
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(scene().FindAll<Projectile>().size(), shots);
    EXPECT_FALSE(PlayerOf(Side::right).currentFighter);

    // New crates are those no live handle points at yet.
    std::vector<eng::Handle<Crate>> seen;
    // Crates already in the arena are noted first, so only later ones count as launched.
    for (Crate* c : scene().FindAll<Crate>()) seen.emplace_back(c);
    int launched = 0;
    // That is 210 steps, or three and a half seconds at sixty steps a second.
    for (int frame = 0; frame < 3 * 60 + 30; ++frame) {
        Step();
        // A handle turns false once its crate is gone; dropping it keeps the list to live crates.
        std::erase_if(seen, [](const auto& h) { return !h; });
        for (Crate* c : scene().FindAll<Crate>()) {
            if (std::none_of(seen.begin(), seen.end(),
                             [c](const auto& h) { return h.Get() == c; })) {
                // Noted at once, so a crate that stays for many frames is counted a single time.
                seen.emplace_back(c);
                ++launched;
            }
        }
    }
    EXPECT_GE(launched, 3);
}

}  // namespace
}  // namespace cd::testing
