// The game's own replays: each match it plays is recorded and kept, and watching it again
// plays the same frames at any display rate, by keyboard, pad or touch, paying no coins,
// unlocking nothing and reporting nothing.
#include "replay/game_replays.h"

#include <gtest/gtest.h>

#include <array>

#include "content/match_assets.h"
#include "content/scenes.h"
#include "core/coins_bank.h"
#include "core/fighter.h"
#include "core/health.h"
#include "core/player.h"
#include "core/scene_names.h"
#include "platform/entity.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/input/devices.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "replay/match_check.h"
#include "replay/replay_store.h"
#include "replay/replay_viewer.h"
#include "replay/snapshot_print.h"
#include "services/save_me_offer.h"
#include "support/harness.h"
#include "testing/analytics_recorder.h"
#include "testing/code_driven_player_controls.h"
#include "testing/fake_ads.h"
#include "testing/tap_widget.h"

namespace cd::replay {
namespace {

// The autopilot plays both people: it picks up coins, which are paid into the store at once.
class GameReplaysTest : public testing_support::Harness {
  protected:
    GameReplaysTest() {
        RegisterContent();
        UseSettingsOnDisk();
        eng::Random::Seed(5);
        // Before the replays join each match scene, so the recorder stands between each
        // Player and the autopilot, as it would between a Player and a person's keys.
        autopilot_ = runtime().sceneLoadedEvent.Subscribe([this](const std::string&) {
            if (!autopilotOn) return;
            for (Player* p : scene().FindAll<Player>()) {
                IPlayerControls* person = p->Controls();
                auto& bot = p->entity().AddComponent<CodeDrivenPlayerControls>();
                bot.whims = &whims_[static_cast<int>(p->side)];
                p->UseControls(bot);
                if (auto* c = dynamic_cast<eng::Component*>(person)) c->Destroy();
            }
        });
        replays.emplace(runtime(), dataDir());
        snapshots_ = runtime().stepEndedEvent.Subscribe([this] {
            if (scene().name() == scenes::kVsGame || scene().name() == scenes::kStoryGame)
                steps.push_back(TakeSnapshot(scene()));
        });
    }

    // A match played for `seconds`.
    std::vector<MatchSnapshot> PlayAMatch(float seconds, const char* match = scenes::kVsGame) {
        steps.clear();
        runtime().LoadSceneNow(match);
        StepSeconds(seconds);
        return steps;
    }

    ReplayViewer* Viewer() { return scene().FindFirst<ReplayViewer>(); }

    bool autopilotOn = true;
    std::optional<GameReplays> replays;
    std::vector<MatchSnapshot> steps;  // after each step of a vs match

  private:
    std::array<eng::Random::Stream, 2> whims_;
    eng::Subscription autopilot_, snapshots_;
};

TEST_F(GameReplaysTest, AMatchPlayedIsKeptAndWatchedAgainFrameForFrameAtAnyDisplayRate) {
    // The story scene is loaded with no level chosen: it picks the player's as it builds.
    for (const char* match : {scenes::kVsGame, scenes::kStoryGame}) {
        SCOPED_TRACE(match);
        autopilotOn = true;
        PlayAMatch(20, match);
        ASSERT_TRUE(replays->CanWatchAgain());
        autopilotOn = false;  // a person's keys would drive nothing: the replay does
        replays->WatchAgain();
        Step();  // the match's last frame, and the load
        const std::vector<MatchSnapshot> played = steps;
        ASSERT_NE(played.back(), played[played.size() / 2]) << "the match went on";
        for (float display : {1.0f / 30, 1.0f / 144}) {
            SCOPED_TRACE(display);
            steps.clear();
            Step(1, display);
            ASSERT_NE(Viewer(), nullptr);
            StepSeconds(25, display);
            ASSERT_EQ(steps.size(), played.size());
            for (std::size_t f = 0; f < steps.size(); ++f)
                ASSERT_EQ(steps[f], played[f]) << "step " << f;
            replays->WatchAgain();
        }
        runtime().LoadSceneNow(scenes::kMainMenu);  // before the watch asked for: none follows
    }
    // Each match is kept once: watching records nothing.
    const std::vector<std::filesystem::path> kept = KeptReplays(dataDir());
    ASSERT_EQ(kept.size(), 2u);
    std::string error;
    const std::optional<Replay> story = ReadReplayFile(kept[1], error);
    ASSERT_TRUE(story) << error;
    EXPECT_EQ(story->match.mode, static_cast<std::uint8_t>(GameMode::story));
    EXPECT_FALSE(story->match.place.empty());
}

TEST_F(GameReplaysTest, WatchingPaysNoCoinsUnlocksNothingReportsNothingAndPutsTheSetUpBack) {
    PlayAMatch(20);
    runtime().LoadSceneNow(scenes::kMainMenu);  // keeps the match
    const auto stored = eng::Settings::ReadStored(dataDir());
    const float coins = content::CoinsAmount().value;
    // The menus set up another match meanwhile; the watched one's set-up must not stay.
    content::Values(Side::left).fighter.value = content::Values(Side::right).fighter.value;
    const eng::Template* picked = content::Values(Side::left).fighter.value;

    std::string error;
    std::optional<Replay> replay = ReadReplayFile(KeptReplays(dataDir()).back(), error);
    ASSERT_TRUE(replay) << error;
    ASSERT_TRUE(replays->WatchNext(*replay, error)) << error;
    AnalyticsRecorder analytics;
    autopilotOn = false;
    runtime().LoadSceneNow(scenes::kVsGame);
    StepSeconds(21);
    EXPECT_GT(content::MatchCoinsAmount().value, 0) << "the watched match picked coins up";
    runtime().LoadSceneNow("__Empty");
    EXPECT_EQ(eng::Settings::ReadStored(dataDir()), stored);
    EXPECT_EQ(content::CoinsAmount().value, coins);
    EXPECT_TRUE(analytics.reports().empty());
    EXPECT_EQ(content::Values(Side::left).fighter.value, picked);
    EXPECT_EQ(KeptReplays(dataDir()).size(), 1u);
}

// The coins doubled on the result screen by an advert are not the match: watching plays on.
TEST_F(GameReplaysTest, WhatFollowsTheMatchOnItsResultScreenIsNoDrift) {
    PlayAMatch(3);
    content::TheMatchSetup().matchFinishedEvent.Raise();
    StepSeconds(2);
    CoinsBank::Instance()->Earn(10);
    StepSeconds(2);
    autopilotOn = false;
    replays->WatchAgain();
    Step();
    StepSeconds(8);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_FALSE(Viewer()->noticeTr->activeSelf()) << Viewer()->noticeText->text;
}

// The bar's pause, double speed and leave, each by one way of pressing alone.
TEST_F(GameReplaysTest, TheBarPausesDoublesAndLeavesByKeyboardPadOrTouch) {
    PlayAMatch(5);
    constexpr int kPad = 3;
    eng::Devices::PadConnected(kPad);
    auto key = [this](eng::Key k) {
        return [this, k] {
            eng::Devices::KeyDown(k);
            Step();
            eng::Devices::KeyUp(k);
            Step();
        };
    };
    auto pad = [this](eng::GamepadButton b) {
        return [this, b] {
            eng::Devices::PadButton(kPad, b, true);
            Step();
            eng::Devices::PadButton(kPad, b, false);
            Step();
        };
    };
    auto tap = [this](eng::UIButton* ReplayViewer::*button) {
        return [this, button] {
            TapWidget((Viewer()->*button)->entity());
            Step(2);
        };
    };
    using eng::GamepadButton;
    using eng::Key;
    const struct {
        const char* way;
        std::function<void()> pause, toSpeed, speed, leave;
    } ways[] = {
        {"keyboard", key(Key::Enter), key(Key::Right), key(Key::Space), key(Key::Escape)},
        {"pad", pad(GamepadButton::South), pad(GamepadButton::DpadRight), pad(GamepadButton::South),
         pad(GamepadButton::East)},
        {"touch", tap(&ReplayViewer::pauseButton), [] {}, tap(&ReplayViewer::speedButton),
         tap(&ReplayViewer::leaveButton)},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        autopilotOn = false;
        replays->WatchAgain();
        Step(2);
        ASSERT_NE(Viewer(), nullptr);
        // Paused, the display's frames play no step.
        way.pause();
        ASSERT_TRUE(Viewer()->Paused());
        steps.clear();
        Step(10);
        EXPECT_TRUE(steps.empty());
        way.pause();
        ASSERT_FALSE(Viewer()->Paused());
        // At double speed each display frame plays two of the match's.
        way.toSpeed();
        way.speed();
        ASSERT_EQ(Viewer()->Speed(), 2);
        steps.clear();
        Step(10);
        EXPECT_NEAR(static_cast<double>(steps.size()), 20, 1);
        way.leave();
        EXPECT_EQ(scene().name(), scenes::kMainMenu);
        replays.reset();  // the next way watches the same match again
        replays.emplace(runtime(), dataDir());
        autopilotOn = true;
        PlayAMatch(5);
    }
}

// Six seconds into a story match the boss is worn to 0.4 and the person's fighter falls: the
// same in the match and in its watching, as the autopilot's play is.
class FellAtSix : public eng::Component {
  protected:
    void OnFrame() override {
        if (done_ || eng::Time::time < 6) return;
        for (Player* p : scene().FindAll<Player>()) {
            Fighter* f = p->currentFighter.Get();
            if (p->side != Side::left || !f) continue;
            done_ = true;
            content::Values(Side::right).health01.value = 0.4f;
            f->GetComponent<Health>()->damage(nullptr, 1000, {1, 0, 0});
        }
    }

  private:
    bool done_ = false;
};

// Whether save me is offered hangs on the advert service, and its outcome on the person: the
// replay has both, so the watched match offers it whatever the service says now, settles it
// as it was, and takes no coins.
TEST_F(GameReplaysTest, StorysSaveMeIsWatchedAsItWasOfferedAndSettled) {
    FakeAds ads;
    eng::Subscription fall = runtime().sceneLoadedEvent.Subscribe([this](const std::string&) {
        if (scene().name() == scenes::kStoryGame)
            scene().CreateEntity("Fall").AddComponent<FellAtSix>();
    });
    for (SaveMeOutcome how : {SaveMeOutcome::savedByCoins, SaveMeOutcome::declined}) {
        SCOPED_TRACE(static_cast<int>(how));
        int offers = 0;
        eng::Subscription offered =
            SaveMeOffer::Instance().settledEvent.Subscribe([&](SaveMeOutcome) { ++offers; });
        autopilotOn = true;
        ads.ready = true;
        steps.clear();
        runtime().LoadSceneNow(scenes::kStoryGame);
        StepSeconds(7);
        ASSERT_TRUE(SaveMeOffer::Instance().open);
        if (how == SaveMeOutcome::declined) {
            // A person's tap, through the frame's input, as a real decline comes.
            eng::Entity* noThanks = scene().FindEntity("NoThanks");
            ASSERT_NE(noThanks, nullptr);
            TapWidget(*noThanks);
        } else {
            SaveMeOffer::Instance().Settle(how);
        }
        StepSeconds(8);
        EXPECT_EQ(offers, 1);
        ads.ready = false;  // the service has no advert now: the offer comes all the same
        autopilotOn = false;
        replays->WatchAgain();
        Step();  // the match's last frame, and the load
        const std::vector<MatchSnapshot> played = steps;
        const float coins = content::CoinsAmount().value;
        steps.clear();
        StepSeconds(16);
        ASSERT_EQ(steps.size(), played.size());
        for (std::size_t f = 0; f < steps.size(); ++f)
            ASSERT_EQ(steps[f], played[f]) << "step " << f;
        EXPECT_EQ(offers, 2) << "the watched offer was settled as recorded";
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_FALSE(Viewer()->noticeTr->activeSelf()) << Viewer()->noticeText->text;
        runtime().LoadSceneNow(scenes::kMainMenu);
        EXPECT_EQ(content::CoinsAmount().value, coins);
    }
}
}  // namespace
}  // namespace cd::replay
