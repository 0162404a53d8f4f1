// Each HUD read-out in a real versus match, driven from where its figure comes from (the bank,
// a fighter's Health, a jump, a kill, a broken crate) to what the HUD draws. A wire missing
// anywhere on the way leaves the figure standing still, which a test of the HUD alone, fed its
// values by hand, cannot see.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "content/crate_templates.h"
#include "core/coins_bank.h"
#include "core/crate.h"
#include "match_test_fixture.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "ui/health_bar.h"

namespace cd::testing {
namespace {

class HudReadouts : public MatchTest {
  public:
    void SetUp() override { Load("VsGame"); }

    // Both fighters in, landed, with their jumps back.
    void BothFightersIn() {
        Press(JumpKey(Side::left));
        Press(JumpKey(Side::right));
        ASSERT_TRUE(PlayerOf(Side::left).currentFighter && PlayerOf(Side::right).currentFighter);
        StepSeconds(1.5f);
    }

    // --- what the HUD draws
    float HeartsShown(Side side) {
        eng::Entity& panel = HudPart(side, "Panel");
        const auto& bar = *panel.GetComponentInChildren<HealthBar>();
        float hearts = 0;
        for (const eng::Entity* icon : panel.FindChild("Hearts")->children()) {
            if (!icon->ActiveInHierarchy()) continue;
            const eng::Sprite* s = icon->GetComponent<eng::UIImage>()->sprite;
            hearts += s == bar.fullIcon ? 1 : s == bar.halfIcon ? 0.5f : 0;
        }
        return hearts;
    }
    float JumpsShown(Side side) { return Figure(*HudPart(side, "Panel").FindChild("Jumps")); }
    float ScoreShown(Side side) { return Figure(HudPart(side, "Score")); }
    float CratesToGoShown(Side side) {
        return Figure(*HudPart(side, "SupershotUse").FindChild("FillHint")->FindChild("Count"));
    }
    // The pack bar's fill, in crates.
    float PackBarShown(Side side) {
        const eng::Entity& fill = *HudPart(side, "Panel").FindChild("CrateBar")->FindChild("Fill");
        return fill.GetComponent<eng::UIImage>()->fillAmount * CratesPerPack(side);
    }
    float CoinsShown(Side) { return Figure(*Hud().FindChild("Coins")); }

    // --- what each shows as the fighter comes in
    float MaxHealth(Side side) { return FighterOf(side).Stats().maxHealthData.Value; }
    float JumpsPerLanding(Side side) { return FighterOf(side).Stats().jumpsAmountData.Value; }
    float CratesPerPack(Side side) { return FighterOf(side).Stats().cratesAmountData.Value; }
    float Nothing(Side) { return 0; }
    float StoredCoins(Side) { return static_cast<float>(CoinsBank::StoredAmount()); }

    // --- the sources
    void Hit(Side side) {
        FighterOf(side).GetComponent<Health>()->damage(nullptr, 1.5f, {1, 0, 0});
        Step(2);
    }
    void Jump(Side side) { Press(JumpKey(side)); }
    void KillTheOther(Side side) {
        Kill(Opposite(side));
        Step();
    }
    // As a shot would: the crate's health emptied by the side's fighter.
    void BreakACoinsCrate(Side side) {
        eng::Handle<Crate> crate(
            scene().Instantiate(content::CoinsCrateTemplate(), {0, 0}).GetComponent<Crate>());
        Step();
        ASSERT_TRUE(crate);
        crate->GetComponent<Health>()->damage(&FighterOf(side).entity(), 1, {1, 0, 0});
        Step(2);
    }

  protected:
    static eng::Key JumpKey(Side side) { return side == Side::left ? eng::Key::X : eng::Key::N; }
    Fighter& FighterOf(Side side) { return *PlayerOf(side).currentFighter; }
    eng::Entity& Hud() { return *scene().FindEntity("Hud"); }
    eng::Entity& HudPart(Side side, const std::string& part) {
        eng::Entity* e = Hud().FindChild((side == Side::left ? "Left" : "Right") + part);
        if (!e) throw std::runtime_error("no HUD part " + part);
        return *e;
    }
    // The number a label draws, whatever stands before it ("×3" reads 3).
    static float Figure(const eng::Entity& e) {
        const std::string& text = e.GetComponentInChildren<eng::UILabel>()->text;
        const auto at = text.find_first_of("-0123456789");
        EXPECT_NE(at, std::string::npos) << "no figure in \"" << text << "\"";
        return at == std::string::npos ? NAN : std::stof(text.substr(at));
    }
};

// A read-out: what it draws for a side, what that is as the side's fighter comes in, and how
// far it moves when its source does.
struct Readout {
    const char* name;
    float (HudReadouts::*shown)(Side);
    float (HudReadouts::*fresh)(Side);
    void (HudReadouts::*change)(Side);
    float by;
};

const Readout kReadouts[] = {
    {"HeartsAfterAHit", &HudReadouts::HeartsShown, &HudReadouts::MaxHealth, &HudReadouts::Hit,
     -1.5f},
    {"JumpsAfterAJump", &HudReadouts::JumpsShown, &HudReadouts::JumpsPerLanding, &HudReadouts::Jump,
     -1},
    {"ScoreAfterAKill", &HudReadouts::ScoreShown, &HudReadouts::Nothing, &HudReadouts::KillTheOther,
     1},
    {"CratesToGoAfterABrokenCrate", &HudReadouts::CratesToGoShown, &HudReadouts::CratesPerPack,
     &HudReadouts::BreakACoinsCrate, -1},
    {"PackBarAfterABrokenCrate", &HudReadouts::PackBarShown, &HudReadouts::Nothing,
     &HudReadouts::BreakACoinsCrate, 1},
    // A match starts the coins multiplier at 1.
    {"CoinsAfterABrokenCrate", &HudReadouts::CoinsShown, &HudReadouts::StoredCoins,
     &HudReadouts::BreakACoinsCrate, 1},
};

// Every read-out on each side: a wire can go missing on one side only.
struct Case {
    Readout readout;
    Side side;
};
std::vector<Case> OnBothSides() {
    std::vector<Case> cases;
    for (const Readout& r : kReadouts)
        for (Side side : {Side::left, Side::right}) cases.push_back({r, side});
    return cases;
}
std::string NameOf(const Case& c) {
    return std::string(c.readout.name) + (c.side == Side::left ? "Left" : "Right");
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << NameOf(c);
}

class EachReadout : public HudReadouts, public ::testing::WithParamInterface<Case> {};

TEST_P(EachReadout, FollowsItsSource) {
    const auto [readout, side] = GetParam();
    BothFightersIn();
    const float fresh = (this->*readout.fresh)(side);
    EXPECT_NEAR((this->*readout.shown)(side), fresh, 0.01f) << "as the fighter comes in";
    (this->*readout.change)(side);
    EXPECT_NEAR((this->*readout.shown)(side), fresh + readout.by, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(VsGame, EachReadout, ::testing::ValuesIn(OnBothSides()),
                         [](const ::testing::TestParamInfo<Case>& c) { return NameOf(c.param); });

// The balance shown is the stored one, whatever changes it, from the first frame on.
TEST_F(HudReadouts, TheCoinFigureFollowsTheStoredBalance) {
    auto shown = [&] {
        return Hud().FindChild("Coins")->GetComponentInChildren<eng::UILabel>()->text;
    };
    EXPECT_EQ(shown(), "12") << "a new player's balance";
    CoinsBank& bank = *scene().FindFirst<CoinsBank>();
    bank.Spend(5);
    Step();
    EXPECT_EQ(shown(), "7");
    bank.Gift(2.5f);
    Step();
    EXPECT_EQ(shown(), "9.5");
}

}  // namespace
}  // namespace cd::testing
