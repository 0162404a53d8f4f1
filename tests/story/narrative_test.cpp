// The story scenes: the first-run road through the intro, their stored flags, skipping, and
// the ship's crate drops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/bosses/story_levels.h"
#include "content/match_assets.h"
#include "content/match_scenes.h"
#include "core/intro_crate.h"
#include "core/level.h"
#include "core/loading_screen.h"
#include "core/privacy_manager.h"
#include "match/match_test_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "story/narrative_scene.h"
#include "story/ship_teleport.h"
#include "testing/analytics_recorder.h"

namespace cd::testing {
namespace {

// Plays the story scenes frame by frame and checks what they leave behind: the scene that comes
// next, the stored flag and the analytics event. The fixture notes scene loads in road through a
// subscription made in its constructor, so a test can compare the whole road in order. Checks sit
// just before and just after the moment at which something has to change. A second fixture takes
// the ship alone, feeds it animation events by hand and reads the motion of the bodies it throws.
class NarrativeTest : public MatchTest {
  protected:
    NarrativeTest() {
        loads_ = runtime().sceneLoadedEvent.Subscribe(
            [this](const std::string& name) { road.push_back(name); });
    }
    // The callback writes to road through the captured this, so it is dropped while road still
    // exists.
    ~NarrativeTest() override { loads_.Reset(); }

    // Reads the raw stored number, with 0 for a missing key, so unset and 0 look the same here.
    static int Flag(const char* key) { return eng::Settings::Instance().GetInt(key, 0); }

    std::vector<std::string> road;
    AnalyticsRecorder analytics;

  private:
    eng::Subscription loads_;
};

TEST_F(NarrativeTest, FirstRunGoesThroughTheIntroToTheFirstStoryMatch) {
    PrivacyManager::AcceptPolicy();  // the consent scene comes first; see the consent tests
    ASSERT_TRUE(runtime().LoadSceneNow(kStartupScene));
    StepSeconds(IntroNarrative::kSeconds - 1);
    EXPECT_EQ(scene().name(), "IntroNarrative");
    EXPECT_EQ(Flag(IntroNarrative::isPassedKey), 0) << "set only when the intro ends";
    // From one second before the end to one second after it, which leaves room for the short setup
    // scene and the match to load.
    StepSeconds(2);
    EXPECT_EQ(road, (std::vector<std::string>{kStartupScene, "IntroNarrative", "FirstFightSetup",
                                              "StoryGame"}));
    EXPECT_TRUE(IntroNarrative::IsPassed());
    EXPECT_EQ(content::TheMatchSetup().mode, GameMode::story);
    EXPECT_EQ(content::TheMatchSetup().levelData, content::FirstStoryLevel());
    EXPECT_TRUE(Level::instance());

    const auto cutscenes = analytics.Named("cutscene_start");
    // An assert, since the next line indexes the first entry.
    ASSERT_EQ(cutscenes.size(), 1u);
    EXPECT_EQ(std::get<std::string>(cutscenes[0].params.at("name")), "intro");

    // The next start skips the intro.
    EXPECT_STREQ(LoadingScreen::NextScene(), "MainMenu");
}

TEST_F(NarrativeTest, LeavingDuringTheIntroLeavesItsFlagUnset) {
    UseSettingsOnDisk();
    ASSERT_TRUE(runtime().LoadSceneNow("IntroNarrative"));
    StepSeconds(20);
    ASSERT_TRUE(runtime().LoadSceneNow("VsGame"));  // as if the game were closed
    // A whole intro's length passes in the other scene, so a timer left over from the intro would
    // run out here and set the flag.
    StepSeconds(IntroNarrative::kSeconds);
    eng::Settings::Instance().Open(dataDir());  // the next run reads the file afresh
    EXPECT_FALSE(IntroNarrative::IsPassed());
    EXPECT_STREQ(LoadingScreen::NextScene(), "IntroNarrative");
}

TEST_F(NarrativeTest, OutroPlaysWhateverItsFlagSaysThenReturnsToTheMenu) {
    // The flag is set beforehand: an outro that skipped itself when already passed would fail the
    // scene check below.
    eng::Settings::Instance().SetInt(OutroNarrative::isPassedKey, 1);
    ASSERT_TRUE(runtime().LoadSceneNow("OutroNarrative"));
    StepSeconds(OutroNarrative::kSeconds - 0.5f);
    EXPECT_EQ(scene().name(), "OutroNarrative");
    StepSeconds(1);
    EXPECT_EQ(scene().name(), "MainMenu");
    EXPECT_TRUE(OutroNarrative::IsPassed());
    const auto cutscenes = analytics.Named("cutscene_start");
    ASSERT_EQ(cutscenes.size(), 1u);
    EXPECT_EQ(std::get<std::string>(cutscenes[0].params.at("name")), "outro");
}

// Press and release are kept apart so that a frame can be stepped while the input is held.
struct SkipCase {
    const char* what;
    std::function<void()> press, release;
    bool skips;
};

TEST_F(NarrativeTest, AnyKeyClickTapOrSouthButtonSkipsAndAnEarlyPressWaitsForTheFirstSecond) {
    const eng::Vec2 at{400, 300};
    const std::vector<SkipCase> cases = {
        {"a key", [] { eng::Devices::KeyDown(eng::Key::Q); },
         [] { eng::Devices::KeyUp(eng::Key::Q); }, true},
        {"a click", [&] { eng::Devices::PointerDown(eng::kMouseFinger, at); },
         [&] { eng::Devices::PointerUp(eng::kMouseFinger, at); }, true},
        {"a tap", [&] { eng::Devices::PointerDown(3, at); },
         [&] { eng::Devices::PointerUp(3, at); }, true},
        {"the pad's south button",
         [] { eng::Devices::PadButton(7, eng::GamepadButton::South, true); },
         [] { eng::Devices::PadButton(7, eng::GamepadButton::South, false); }, true},
        {"another pad button", [] { eng::Devices::PadButton(7, eng::GamepadButton::East, true); },
         [] { eng::Devices::PadButton(7, eng::GamepadButton::East, false); }, false},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Skipping stores the passed flag, so each case starts from cleared settings. The pad is
        // connected after the device reset, not before it.
        eng::Settings::Instance().Reset();
        eng::Devices::Reset();
        eng::Devices::PadConnected(7);
        ASSERT_TRUE(runtime().LoadSceneNow("IntroNarrative"));
        auto press = [&] {
            c.press();
            Step();
            c.release();
            Step();
        };
        // The press comes at 0.3 s and takes two frames; 0.8 s more makes about 1.13 s, just past
        // the first second, where a kept press takes effect.
        StepSeconds(0.3f);
        press();
        EXPECT_EQ(scene().name(), "IntroNarrative") << "the scene plays for a second at least";
        StepSeconds(0.8f);
        EXPECT_EQ(scene().name() == "StoryGame", c.skips) << "the early press was kept";
        EXPECT_EQ(IntroNarrative::IsPassed(), c.skips) << "skipping counts as passing";
        if (c.skips) continue;
        // The other pad button gets a second try at over two seconds, so its refusal cannot be put
        // down to the early press.
        StepSeconds(1);
        press();
        Step(2);
        EXPECT_EQ(scene().name(), "IntroNarrative") << "nor later";
    }
}

TEST_F(NarrativeTest, APressAfterTheFirstSecondSkipsAtOnce) {
    ASSERT_TRUE(runtime().LoadSceneNow("IntroNarrative"));
    StepSeconds(1.2f);
    // The key is never released: going down is enough to skip.
    eng::Devices::KeyDown(eng::Key::Q);
    Step(2);
    EXPECT_EQ(scene().name(), "StoryGame");
}

TEST_F(NarrativeTest, AStoredFlagOutsideZeroAndOneIsLoggedAndTakenAsUnset) {
    std::vector<std::string> warnings;
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
    });
    eng::Settings::Instance().SetInt(OutroNarrative::isPassedKey, 7);
    // Called once and kept, because the call itself logs and exactly one warning is expected
    // below.
    const bool passed = OutroNarrative::IsPassed();
    // The sink writes to a local vector, so it is taken out before the checks, where a failed
    // assert would return early.
    eng::Log::SetSink({});
    EXPECT_FALSE(passed);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"isOutroNarrativePassed\" is 7"), std::string::npos);
}

class ShipTeleportTest : public MatchTest {
  protected:
    // A ship at `at` whose crate is a bare body: what it is thrown with is all that is seen.
    ShipTeleport& Ship(eng::Vec2 at) {
        ShipTeleport* ship = nullptr;
        scene().Instantiate([&](eng::Entity& e) { ship = &e.AddComponent<ShipTeleport>(); }, "Ship",
                            at);
        ship->introCrateInst = &crate_;
        return *ship;
    }

    // Picks the thrown bodies by the template's name, leaving out whatever other bodies the scene
    // holds.
    std::vector<eng::Rigidbody*> Crates() {
        std::vector<eng::Rigidbody*> out;
        for (eng::Rigidbody* rb : scene().FindAll<eng::Rigidbody>())
            if (rb->entity().name == "Crate") out.push_back(rb);
        return out;
    }

  private:
    eng::Template crate_{"Crate", [](eng::Entity& root) {
                             auto& rb = root.AddComponent<eng::Rigidbody>();
                             rb.gravityScale = 0;
                             rb.mass = 1;  // so the velocity is the impulse
                             // Tilted on purpose, so that a rotation of 0 after the drop shows
                             // that the ship sets the crate upright.
                             root.SetRotation(30);
                         }};
};

TEST_F(ShipTeleportTest, EachDropThrowsOneCrateDownFromTheShip) {
    ShipTeleport& ship = Ship({2, 3});
    constexpr int kDrops = 40;
    // No frame is stepped before the checks, so position, rotation and velocity are still those of
    // the throw.
    for (int i = 0; i < kDrops; ++i) ship.OnAnimationEvent("ON_DROP_CRATES");
    EXPECT_FALSE(ship.OnAnimationEvent("ON_SOMETHING_ELSE"));
    const auto crates = Crates();
    ASSERT_EQ(crates.size(), static_cast<std::size_t>(kDrops));
    // Both start at 0, so the strict checks at the end need one crate thrown left and one thrown
    // right. Were the sides equally likely, forty throws to one side would come up about once in
    // 2^39 runs.
    float leftmost = 0, rightmost = 0;
    for (eng::Rigidbody* rb : crates) {
        EXPECT_EQ(rb->entity().Position(), (eng::Vec2{2, 3}));
        EXPECT_EQ(rb->entity().Rotation(), 0);
        const eng::Vec2 v = rb->velocity();
        // Down is negative, so the slowest drop is the upper bound of v.y and the fastest is the
        // lower one. The small slack is for float rounding.
        EXPECT_LE(v.y, -ShipTeleport::kMinDropSpeed + 1e-4f);
        EXPECT_GE(v.y, -ShipTeleport::kMaxDropSpeed - 1e-4f);
        EXPECT_LE(std::abs(v.x), ShipTeleport::kMaxSideSpeed + 1e-4f);
        EXPECT_LE(std::abs(rb->angularVelocity()), ShipTeleport::kMaxSpin + 1e-3f);
        leftmost = std::min(leftmost, v.x);
        rightmost = std::max(rightmost, v.x);
    }
    EXPECT_LT(leftmost, 0);
    EXPECT_GT(rightmost, 0) << "thrown to either side";
}

TEST_F(ShipTeleportTest, TheIntroRainsCratesThatBreakOnTheIsland) {
    ASSERT_TRUE(runtime().LoadSceneNow("IntroNarrative"));
    auto crates = [&] { return scene().FindAll<IntroCrate>().size(); };
    ASSERT_TRUE(StepUntil([&] { return crates() > 0; }, 60 * 12));
    // Met at the first frame with no crate left, even if the ship drops more later.
    EXPECT_TRUE(StepUntil([&] { return crates() == 0; }, 60 * 6)) << "they break on landing";
    // Either of the two sounds may play for a crate, so only their sum is checked.
    EXPECT_GT(Played("intro crate brake 1") + Played("intro crate brake 2"), 0);
}

}  // namespace
}  // namespace cd::testing
