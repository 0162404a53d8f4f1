// Replays: a recorded autopilot match plays back frame for frame at any frame rate, and a file
// that is damaged, cut short, from another build or out of step is refused, never played on.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/bosses/story_levels.h"
#include "content/match_assets.h"
#include "content/perks/perk_list.h"
#include "perks/perk_base.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "replay/match_check.h"
#include "replay/match_description.h"
#include "replay/playback.h"
#include "replay/recorder.h"
#include "replay/replay_store.h"
#include "replay/snapshot_print.h"
#include "support/harness.h"
#include "testing/autopilot_match.h"

namespace cd::replay {

namespace {

struct Played {
    AutopilotMatchResult result;
    std::vector<MatchSnapshot> frames;  // after each frame
};

// RecordMatch and PlayBack drive the same autopilot loop and differ in the hooks they give it, so
// their frame lists can be compared index by index. The settings and the match set-up are shared
// by the whole process, hence the resets around a test.
class ReplayTest : public ::testing::Test {
  protected:
    ReplayTest() { eng::Settings::Instance().Reset(); }
    ~ReplayTest() override {
        eng::Settings::Instance().Reset();
        content::TheMatch().Reset();
    }

    // A null level means a versus match, here and in the callers.
    static AutopilotMatchResult Match(const BossLevelData* level, AutopilotMatchOptions& o) {
        return level ? RunAutopilotStoryMatch(*level, o) : RunAutopilotMatch(o);
    }

    // The autopilot's match, recorded.
    static Played RecordMatch(const BossLevelData* level, float fps, Replay& replay) {
        eng::Random::Seed(11);
        content::TheMatch().Reset();
        Played run;
        // Left empty until beforeLoad creates it, so that recording begins before the match scene
        // exists; the later hooks dereference it and rely on that order.
        std::optional<Recorder> recorder;
        AutopilotMatchOptions o;
        o.fps = fps;
        o.maxSeconds = 120;  // a story match ends by itself, after its boss has shown its stages
        o.beforeLoad = [&] { recorder.emplace(); };
        o.beforeFirstFrame = [&](eng::Runtime& rt) { recorder->Attach(rt); };
        o.afterFrame = [&] {
            const eng::Scene& scene = eng::Runtime::Current().scene();
            recorder->AfterFrame(scene);
            run.frames.push_back(TakeSnapshot(scene));
        };
        run.result = Match(level, o);
        replay = recorder->Finish();
        return run;
    }

    // The replay played back from its file's bytes; `error` says why it stopped early.
    static Played PlayBack(const BossLevelData* level, const std::string& bytes,
                           std::string& error) {
        eng::Random::Seed(999);  // whatever the process did before, the replay sets its state
        content::TheMatch().Reset();
        Played run;
        std::optional<Replay> replay = Decode(bytes, error);
        if (!replay) return run;
        Playback play(*replay);
        AutopilotMatchOptions o;
        // Far beyond the length of a match, so that the replay's own steps decide when playback
        // ends and not this limit.
        o.maxSeconds = 1e6f;
        // A failed EXPECT does not stop the run by itself. The filled `error` does: frameStep then
        // answers -1 and asks the replay for no further step.
        o.beforeLoad = [&] { EXPECT_TRUE(play.SetUp(error)) << error; };
        o.beforeFirstFrame = [&](eng::Runtime& rt) { play.Attach(rt); };
        o.frameStep = [&] { return error.empty() ? play.NextStep() : -1.0f; };
        o.afterFrame = [&] {
            const eng::Scene& scene = eng::Runtime::Current().scene();
            // The frame at which the drift is noticed is still added to the list, since the error
            // takes effect at the next step.
            if (!play.AfterFrame(scene)) error = play.Error();
            run.frames.push_back(TakeSnapshot(scene));
        };
        run.result = Match(level, o);
        return run;
    }
};

const BossLevelData* Wizzard() {
    const int index = content::Story().Find("Wizzard");
    return index >= 0 ? content::Story().Levels()[index] : nullptr;
}

TEST_F(ReplayTest, PlaysBackFrameForFrameAtAnyFrameRate) {
    // Without this check a missing level would come back as null and the story cases would quietly
    // run as versus matches.
    ASSERT_TRUE(Wizzard());
    const struct {
        const char* name;
        const BossLevelData* level;
        // The rate of the recording alone. PlayBack is not told it and takes its step lengths from
        // the replay.
        float fps;
    } cases[] = {
        {"vs", nullptr, 30},      {"vs", nullptr, 60},      {"vs", nullptr, 120},
        {"story", Wizzard(), 30}, {"story", Wizzard(), 60}, {"story", Wizzard(), 120},
    };
    bool sawStages = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.fps) + " fps");
        Replay replay;
        const Played original = RecordMatch(c.level, c.fps, replay);
        sawStages |= original.result.furthestStage > 1;
        std::string error;
        const Played played = PlayBack(c.level, Encode(replay), error);
        EXPECT_EQ(error, "");
        // Comparing the common length first names the first frame that differs, which says more
        // than unequal counts would. The counts are checked afterwards.
        for (std::size_t f = 0; f < std::min(original.frames.size(), played.frames.size()); ++f)
            ASSERT_EQ(played.frames[f], original.frames[f]) << "frame " << f;
        ASSERT_EQ(played.frames.size(), original.frames.size());
        EXPECT_EQ(played.result.winner, original.result.winner);
        EXPECT_EQ(played.result.finished, original.result.finished);
        // Two matches in which nothing happened would also be equal, so some score or coins must
        // have come of it.
        EXPECT_GT(original.frames.back().score[0] + original.frames.back().score[1] +
                      original.frames.back().coins,
                  0)
            << "the match did something worth replaying";
    }
    EXPECT_TRUE(sawStages) << "the boss never got past its first stage";
}

TEST_F(ReplayTest, ADriftingMatchStopsAtTheFirstCheckAfterIt) {
    Replay replay;
    RecordMatch(nullptr, 60, replay);
    // Without the shots of its second half the rest of the match differs from the recording.
    const auto half = replay.records.begin() + static_cast<long>(replay.records.size() / 2);
    // Just the shoot commands go. The steps and checks of the second half stay in order, so the
    // recorded checks meet a match that has gone another way.
    const auto dropped = std::remove_if(half, replay.records.end(), [](const Record& r) {
        return r.type == Record::command && r.cmd.kind == Command::shoot;
    });
    // If no shot had been found there, the replay would be unchanged and no drift could follow.
    ASSERT_NE(dropped, replay.records.end());
    replay.records.erase(dropped, replay.records.end());
    std::string error;
    const Played played = PlayBack(nullptr, Encode(replay), error);
    EXPECT_TRUE(error.starts_with("replay out of step at ")) << error;
    EXPECT_TRUE(error.ends_with(" s")) << error;
}

TEST_F(ReplayTest, RefusesWhatIsNotAWholeReplayOfThisBuild) {
    // Put together by hand to carry several kinds of record through the encoding. It is encoded
    // and decoded but not played, so the records need not make a sensible match.
    Replay replay;
    replay.build = std::string(BuildVersion());
    replay.match.leftFighter = "CrateKid";
    replay.records = {Record::Step(1.0f / 60),
                      Record::Of({Command::spawn, true, true}),
                      Record::Frames(300),
                      Record::Check(0xdeadbeef),
                      Record::Of(SaveMe::advertReady),
                      Record::Frames(2),
                      Record::Of(SaveMe::declined),
                      Record::Frames(1)};
    const std::string whole = Encode(replay);
    std::string error;
    const std::optional<Replay> back = Decode(whole, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->records, replay.records);
    EXPECT_EQ(back->match, replay.match);

    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 0x04;
    std::string otherFormat = whole;
    // Byte 4, right after the magic, holds the format. The check sum is left as it was, so the
    // file is refused for that before its format is considered.
    otherFormat[4] = 9;
    // A file of the format before save me was kept, its check sum whole.
    std::string older = whole.substr(0, whole.size() - 4);
    // Here the last four bytes, the old check sum, were cut off and a new one is computed over the
    // changed bytes, so decoding gets as far as the format and can name it.
    older[4] = 1;
    const std::uint32_t olderCrc = Crc32(older);
    // Appended low byte first: a sum of 0x11223344 would be written as 44 33 22 11.
    for (int i = 0; i < 4; ++i) older.push_back(static_cast<char>(olderCrc >> (8 * i)));
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } refused[] = {
        {"empty", "", "not a replay file"},
        {"another file", "PNG\r\n", "not a replay file"},
        {"cut after the magic", whole.substr(0, 6), "cut short"},
        {"cut in the body", whole.substr(0, whole.size() - 7), "check sum"},
        {"one bit flipped", flipped, "check sum"},
        {"another format", otherFormat, "check sum"},
        {"the format before", older, "format 1 is not this game's (2)"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(Decode(r.bytes, error));
        EXPECT_NE(error.find(r.says), std::string::npos) << error;
    }

    Replay old = replay;
    old.build = "0.0.1";
    // A replay from another build still decodes. Refusing it is a separate step, where an empty
    // string means it is accepted.
    EXPECT_NE(BuildRefusal(*Decode(Encode(old), error)).find("version 0.0.1"), std::string::npos);
    EXPECT_EQ(BuildRefusal(replay), "");
}

TEST_F(ReplayTest, ItsPerksComeFromTheCatalogueNotFromWhatThisMachineHolds) {
    content::TheMatch().Reset();  // nothing held, nothing equipped
    ASSERT_FALSE(content::AllPerks().empty());
    MatchDescription match = DescribeMatch();
    const std::string key = content::AllPerks().back()->key;
    // Index 1 is the right side, and its first key should land in that side's slot 0, as read back
    // below.
    match.perks[1] = {key};
    std::string error;
    ASSERT_TRUE(SetUpMatch(match, error)) << error;
    const PerkBase* equipped = content::Values(Side::right).perks.slots[0].Perk;
    ASSERT_TRUE(equipped);
    EXPECT_EQ(equipped->key, key);

    // An unknown key fails the set-up as a whole, and the error names it so that the cause can be
    // found.
    match.perks[1] = {"no-such-perk"};
    EXPECT_FALSE(SetUpMatch(match, error));
    EXPECT_NE(error.find("no-such-perk"), std::string::npos) << error;
}

TEST_F(ReplayTest, TheDataDirectoryKeepsTheLastTwentyMatches) {
    testing_support::TempDir home;
    Replay replay;
    std::string error;
    std::filesystem::path newest;
    for (int match = 0; match < kKept + 3; ++match) {
        // The frame count serves as a label: matches 0, 1, 2 hold 1, 2, 3 frames. Once those three
        // are dropped, the oldest one left must hold 4.
        replay.records = {Record::Frames(static_cast<std::uint32_t>(match) + 1)};
        newest = KeepReplay(home.path(), replay, error);
        ASSERT_FALSE(newest.empty()) << error;
    }
    const std::vector<std::filesystem::path> kept = KeptReplays(home.path());
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(kKept));
    // The list runs from oldest to newest, so the file written last is at the back and the next to
    // be dropped is at the front.
    EXPECT_EQ(kept.back(), newest);
    const std::optional<Replay> oldest = ReadReplayFile(kept.front(), error);
    ASSERT_TRUE(oldest) << error;
    EXPECT_EQ(oldest->records, std::vector<Record>{Record::Frames(4)}) << "the first three went";
}

}  // namespace
}  // namespace cd::replay
