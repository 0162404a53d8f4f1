// The HUD displays follow the shared values the match core writes, side by side, as the
// HUD template wires them.
#include <gmock/gmock.h>

#include "content/art/art.h"
#include "content/bosses/story_levels.h"
#include "content/match_assets.h"
#include "content/match_core_templates.h"
#include "content/screens/hud.h"
#include "content/screens/kit/layers.h"
#include "content/screens/side_flash.h"
#include "content/supershots.h"
#include "core/damage_flash.h"
#include "core/fighter.h"
#include "localisation/languages.h"
#include "platform/animation/animator.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "support/harness.h"
#include "ui/coins_earned_effect.h"
#include "ui/health_bar.h"
#include "ui/plain_number.h"
#include "ui/world_label.h"

namespace cd {
namespace {

// Builds the HUD with no match running. Tests write the shared values or raise fighter events
// themselves, then step a frame and read what the widgets show.
class HudDisplays : public testing_support::Harness {
  protected:
    HudDisplays() { hud = &scene().Instantiate(content::HudTemplate()); }
    // The status blocks show (and update) while their side's fighter lives.
    static void BothFightersIn() {
        // No fighter exists here, so the event carries null; the side alone is enough to bring in
        // the status block.
        for (Side s : {Side::left, Side::right}) Fighter::fighterCreatedEvent().Raise(s, nullptr);
    }

    eng::Entity& Find(const char* name) {
        eng::Entity* e = hud->FindChild(name);
        EXPECT_NE(e, nullptr) << name;
        return *e;
    }
    // Takes the first label on the entity or below it, so callers can pass either a label or the
    // panel that holds it.
    std::string Text(eng::Entity& e) { return e.GetComponentInChildren<eng::UILabel>()->text; }

    // The hearts shown on a side: 'F' full, 'H' half.
    std::string Hearts(const char* panel) {
        // Builds the string in child order by comparing each visible icon's sprite with the bar's
        // own two, so 2.5 health reads "FFH". A '?' means an icon carries neither sprite.
        std::string out;
        eng::Entity& row = *Find(panel).FindChild("Hearts");
        auto* bar = Find(panel).GetComponentInChildren<HealthBar>();
        for (eng::Entity* icon : row.children()) {
            if (!icon->activeSelf()) continue;
            const eng::Sprite* s = icon->GetComponent<eng::UIImage>()->sprite;
            out += s == bar->fullIcon ? 'F' : s == bar->halfIcon ? 'H' : '?';
        }
        return out;
    }

    eng::Entity* hud = nullptr;
};

TEST(HeartsFor, WholePointsAreFullHeartsAndAnyFractionIsAHalf) {
    struct Case {
        float health;
        int full;
        bool half;
    };
    // Any remainder gives a half heart however small: 2.1 shows two and a half, and 0.001 still
    // shows a half, so a fighter with health left never has an empty row.
    for (Case c : {Case{3, 3, false}, Case{2.5f, 2, true}, Case{2.1f, 2, true}, Case{0, 0, false},
                   Case{0.001f, 0, true}, Case{1, 1, false}}) {
        auto h = HealthBar::HeartsFor(c.health);
        EXPECT_EQ(h.full, c.full) << c.health;
        EXPECT_EQ(h.half, c.half) << c.health;
    }
}

TEST(HudNumbers, PlainAndWholeNumbers) {
    EXPECT_EQ(PlainNumber(12), "12");
    EXPECT_EQ(PlainNumber(12.5f), "12.5");
    EXPECT_EQ(PlainNumber(0.1f), "0.1");
    EXPECT_EQ(PlainNumber(-3), "-3");
    EXPECT_EQ(PlainNumber(123456), "123456");
    // PlainNumber keeps the fraction, while WholeNumber rounds to the nearest whole. The tie 2.5
    // goes up to 3, where rounding to even would give 2.
    EXPECT_EQ(WholeNumber(2.4f), "2");
    EXPECT_EQ(WholeNumber(2.6f), "3");
    EXPECT_EQ(WholeNumber(2.5f), "3");
    EXPECT_EQ(WholeNumber(0), "0");
}

TEST_F(HudDisplays, HeartsFollowEachSidesHealthEveryFrame) {
    BothFightersIn();
    // Only the value is written and no event is raised, so the hearts can change only because the
    // bar reads it during the step.
    content::Values(Side::left).healthAmount.value = 2.5f;
    content::Values(Side::right).healthAmount.value = 4;
    Step();
    EXPECT_EQ(Hearts("LeftPanel"), "FFH");
    EXPECT_EQ(Hearts("RightPanel"), "FFFF");
    content::Values(Side::left).healthAmount.value = 1;
    Step();
    EXPECT_EQ(Hearts("LeftPanel"), "F");
    Step(3);  // rebuilt each frame, never piling up
    // children() counts hidden icons too, which Hearts skips, so one child shows that the surplus
    // icons were removed and not just switched off.
    EXPECT_EQ(Find("LeftPanel").FindChild("Hearts")->children().size(), 1u);
}

TEST_F(HudDisplays, NumbersFollowJumpsScoreCoinsAndCrateProgress) {
    BothFightersIn();
    auto& left = content::Values(Side::left);
    // Jumps are shown as whole numbers, so 2.4 on the left reads "2" and 2.6 on the right reads
    // "3", while the coins keep their fraction.
    left.jumpsRemaining.value = 2.4f;
    left.score.value = 3;
    left.cratesDestroyedAmount.value = 0.5f;
    content::Values(Side::right).jumpsRemaining.value = 2.6f;
    content::CoinsAmount().value = 12.5f;
    Step();
    EXPECT_EQ(Text(*Find("LeftPanel").FindChild("Jumps")), "2");
    EXPECT_EQ(Text(*Find("RightPanel").FindChild("Jumps")), "3");
    EXPECT_EQ(Text(Find("LeftScore")), "3");
    // The right score is never written here, so "0" also shows that the left side's 3 did not leak
    // across.
    EXPECT_EQ(Text(Find("RightScore")), "0");
    EXPECT_EQ(Text(Find("Coins")), "12.5");
    EXPECT_FLOAT_EQ(Find("LeftPanel")
                        .FindChild("CrateBar")
                        ->FindChild("Fill")
                        ->GetComponent<eng::UIImage>()
                        ->fillAmount,
                    0.5f);
}

TEST_F(HudDisplays, AJumpKicksOnlyItsOwnSidesJumpsDisplay) {
    BothFightersIn();
    Step();
    // The event carries just the side. Both displays get the same frame to react, so the right one
    // staying in Idle shows that it filters by side.
    Fighter::jumpUsedEvent().Raise(Side::left);
    Step();
    auto* leftAnim = Find("LeftPanel").FindChild("Jumps")->GetComponent<eng::Animator>();
    auto* rightAnim = Find("RightPanel").FindChild("Jumps")->GetComponent<eng::Animator>();
    EXPECT_EQ(leftAnim->CurrentState(), "Punch");
    EXPECT_EQ(rightAnim->CurrentState(), "Idle");
}

TEST_F(HudDisplays, InfoWhileTheFighterLivesAndTheRespawnPromptOtherwise) {
    Step();
    // Returns the pair (Info shown, Respawn shown) for a panel; in each state checked below
    // exactly one of the two is on.
    auto shows = [&](const char* panel) {
        eng::Entity& p = Find(panel);
        return std::make_pair(p.FindChild("Info")->activeSelf(),
                              p.FindChild("Respawn")->activeSelf());
    };
    EXPECT_EQ(shows("LeftPanel"), std::make_pair(false, true));
    // No step follows the raised events, so the panels must switch inside the event handler and
    // not on the next frame.
    Fighter::fighterCreatedEvent().Raise(Side::left, nullptr);
    EXPECT_EQ(shows("LeftPanel"), std::make_pair(true, false));
    EXPECT_EQ(shows("RightPanel"), std::make_pair(false, true));
    Fighter::fighterDiedEvent().Raise(Side::right);  // the other side's death changes nothing here
    EXPECT_EQ(shows("LeftPanel"), std::make_pair(true, false));
    Fighter::fighterDiedEvent().Raise(Side::left);
    EXPECT_EQ(shows("LeftPanel"), std::make_pair(false, true));
}

TEST_F(HudDisplays, SupershotButtonsShowTheSlots) {
    Step();
    eng::Entity& use = Find("LeftSupershotUse");
    auto* face = use.GetComponent<eng::UIImage>();
    auto* icon = use.FindChild("Icon")->GetComponent<eng::UIImage>();
    auto* stashed = Find("LeftSupershotSwitch").FindChild("Stashed")->GetComponent<eng::UIImage>();
    // Remembered before the slot is filled, since the button's face has to change as well as the
    // icon on it.
    const eng::Sprite* emptyFace = face->sprite;
    EXPECT_EQ(icon->sprite, content::EmptySupershotIcon());
    EXPECT_EQ(stashed->sprite, content::EmptySupershotIcon());

    // Both slots get the same supershot, so one icon name serves for the use button and the
    // stashed one.
    content::Slots(Side::left).current.value = content::SupershotNamed("BalloonSupershot");
    content::Slots(Side::left).stashed.value = content::SupershotNamed("BalloonSupershot");
    Step();
    EXPECT_NE(face->sprite, emptyFace);
    EXPECT_EQ(icon->sprite, Art::Sprite("icon_balloon"));
    EXPECT_EQ(stashed->sprite, Art::Sprite("icon_balloon"));
    // The right side's buttons still show empty slots.
    EXPECT_EQ(Find("RightSupershotUse").FindChild("Icon")->GetComponent<eng::UIImage>()->sprite,
              content::EmptySupershotIcon());
}

TEST_F(HudDisplays, ScoreboardNamesTheKillsThatWinOrTheStoryLevelAndItsBoss) {
    // This is the setup shared with the HUD, so changing the mode on it later switches the line on
    // the live scoreboard at the next step.
    MatchSetup& setup = content::TheMatchSetup();
    setup.mode = GameMode::vs;
    setup.killsToWin = 3;
    Step();
    eng::Entity& target = *Find("Scoreboard").FindChild("Target");
    EXPECT_TRUE(target.activeSelf());
    EXPECT_EQ(Text(target), "First to 3");
    setup.mode = GameMode::story;
    // Levels are indexed from 0 but shown from 1, so index 2 reads "Level 3".
    setup.levelData = content::Story().Levels()[2];
    Step();
    EXPECT_EQ(Text(target), "Level 3: " + setup.levelData->bossName);
}

// Japanese and Korean draw with their own glyph forms, as every localised label does.
TEST_F(HudDisplays, TheKillsToWinLineDrawsInThePlayersScript) {
    content::TheMatchSetup().mode = GameMode::vs;
    LocalizationSystem::SetLanguage(LocalizationSystem::Language::Japanese);
    Step();
    const auto* line =
        Find("Scoreboard").FindChild("Target")->GetComponentInChildren<eng::UILabel>();
    EXPECT_EQ(line->style.script, RowOf(LocalizationSystem::Language::Japanese).script);
    // The language is global, so it is put back for the tests that follow.
    LocalizationSystem::Reset();
}

TEST_F(HudDisplays, DamageGlowFadesSmoothlyFromTheHurtEdgeUnderTheHud) {
    // Walks the strips from the outer screen edge inwards, once for each side, checking that each
    // begins where the last one ended and is fainter than it.
    for (Side side : {Side::left, Side::right}) {
        eng::Entity& owner = scene().Instantiate(content::DamageFlashOverlay());
        owner.GetComponent<DamageFlash>()->side = side;
        eng::DrawList list;
        // Collects the draw commands straight into a local list, so the geometry can be checked
        // without drawing a frame.
        owner.FindChild("flash")->GetComponent<content::SideFlash>()->Collect(list);
        ASSERT_GT(list.commands().size(), 8u) << "enough strips for no visible steps";
        // The outer edge is x = 0 on the left and 1280 on the right. Alpha starts at 1, so even
        // the first strip must be slightly transparent.
        float edge = side == Side::left ? 0 : 1280, alpha = 1;
        for (const eng::DrawCommand& c : list.commands()) {
            EXPECT_LT(c.layer, Kit::CanvasOrder::kTouchControls);
            // transform.a is the strip's width and tx its centre: a strip 40 wide centred on 20
            // covers 0 to 40, and on the left the next must start at 40. The absolute value allows
            // for a mirrored strip.
            const float half = std::fabs(c.transform.a) / 2, x = c.transform.tx;
            EXPECT_NEAR(side == Side::left ? x - half : x + half, edge, 0.01f) << "strips touch";
            edge = side == Side::left ? x + half : x - half;
            EXPECT_LT(c.color.a, alpha) << "fading inwards";
            alpha = c.color.a;
        }
        EXPECT_LT(alpha, 0.01f) << "no hard inner edge";
    }
}

TEST_F(HudDisplays, KeyCapsShowEachSidesBoundKeys) {
    // Joins the caps in a fixed order: respawn, use supershot, swap supershot.
    auto caps = [&](const char* panel, const char* use, const char* swap) {
        return Text(*Find(panel).FindChild("Respawn")->FindChild("KeyCap")) + " " +
               Text(*Find(use).FindChild("Key")) + " " + Text(*Find(swap).FindChild("Key"));
    };
    EXPECT_EQ(caps("LeftPanel", "LeftSupershotUse", "LeftSupershotSwitch"), "X D Shift");
    EXPECT_EQ(caps("RightPanel", "RightSupershotUse", "RightSupershotSwitch"), "N J /");
}

// In a story match the right side is the boss: no key nor finger drives it, so its side
// has neither key caps nor buttons.
TEST_F(HudDisplays, AStoryHudShowsNoKeysNorButtonsOnTheBosssSide) {
    // A second HUD beside the fixture's own, which does have the right side's buttons. Lookups
    // therefore start from story, as Find would search the other one.
    eng::Entity& story = scene().Instantiate(content::HudTemplate(GameMode::story));
    // The left key must be there, so that the missing right buttons are not simply the result of a
    // HUD without any.
    EXPECT_NE(story.FindChild("LeftSupershotUse")->FindChild("Key"), nullptr);
    for (const char* button : {"RightSupershotUse", "RightSupershotSwitch"})
        EXPECT_EQ(story.FindChild(button), nullptr) << button;
}

TEST_F(HudDisplays, CoinsEarnedPopUpShowsTheAmountThenGoes) {
    eng::Entity& popup = scene().Instantiate(content::CoinsEarnedEffectTemplate(), {2, 1});
    // The effect destroys itself, so it is held by a handle that turns false when it goes; a raw
    // pointer would be left dangling.
    eng::Handle<CoinsEarnedEffect> effect(popup.GetComponent<CoinsEarnedEffect>());
    effect->Init(2.5f);
    EXPECT_EQ(effect->amountText->text, "+2.5<sprite=1>");
    EXPECT_TRUE(effect->animator->IsInState("Show"));
    StepSeconds(0.5f);
    ASSERT_TRUE(effect);
    // The pop-up was placed at y = 1, so the text is more than half a unit higher by now.
    EXPECT_GT(popup.FindChild("text")->Position().y, 1.5f);  // it rises
    // Brings the total to 1.1 seconds, by which time the effect must have removed itself.
    StepSeconds(0.6f);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace cd
