// Reading the sound groups and music scores from their data files.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "content/sounds/sound_library.h"
#include "platform/log.h"
#include "support/expect_errors.h"

namespace cd::content {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gathers error lines only, so a test can check both that a good file logs none and exactly what a
// bad one logs.
class SoundDataTest : public ::testing::Test {
  protected:
    SoundDataTest() {
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink writes into this fixture's list, so it must be gone before the list is.
    ~SoundDataTest() override { eng::Log::SetSink({}); }

    std::vector<std::string> errors;
};

TEST_F(SoundDataTest, PitchesMakeVariationsOfOnePreset) {
    auto groups = ReadSoundGroups(R"({"groups": [
        {"name": "zap", "wave": "saw", "frequency": 400, "decay": 0.5, "seed": 3,
         "pitches": [1, 1.5]},
        {"name": "thud", "wave": "noise"}]})");
    // Stops the test here on a failed read, since the lines below dereference the optional.
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 2u);
    const SoundGroupDef& zap = (*groups)[0];
    EXPECT_EQ(zap.name, "zap");
    ASSERT_EQ(zap.variations.size(), 2u);
    // Each pitch multiplies the preset's frequency, 400 * 1.5 = 600, and the seed rises by one per
    // variation, from 3 to 4. The other fields are shared by both variations.
    EXPECT_FLOAT_EQ(zap.variations[1].frequency, 600);
    EXPECT_EQ(zap.variations[0].seed, 3u);
    EXPECT_EQ(zap.variations[1].seed, 4u) << "each variation its own noise";
    EXPECT_EQ(zap.variations[1].wave, eng::Wave::Saw);
    EXPECT_FLOAT_EQ(zap.variations[1].decay, 0.5f);
    const eng::SynthParams defaults;
    EXPECT_FLOAT_EQ(zap.variations[1].sustain, defaults.sustain) << "absent fields keep defaults";
    // A group without "pitches" still gets one variation, the preset itself.
    ASSERT_EQ((*groups)[1].variations.size(), 1u);
    EXPECT_EQ((*groups)[1].variations[0].wave, eng::Wave::Noise);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SoundDataTest, ScoreBarsPlayOneAfterTheOther) {
    auto scores = ReadMusicScores(R"({"scores": [{"name": "Theme", "bpm": 120,
        "stepsPerBeat": 2, "voices": [{"wave": "triangle", "volume": 0.3,
        "bars": ["A4 - C5", ". E5 -"]}]}]})");
    ASSERT_TRUE(scores);
    ASSERT_EQ(scores->size(), 1u);
    const eng::MusicScore& s = (*scores)[0];
    EXPECT_EQ(s.name, "Theme");
    // 120 beats a minute is half a second a beat, and two steps to the beat make each step 0.25
    // seconds.
    EXPECT_FLOAT_EQ(s.StepSeconds(), 0.25f);
    ASSERT_EQ(s.voices.size(), 1u);
    EXPECT_EQ(s.voices[0].wave, eng::Wave::Triangle);
    EXPECT_FLOAT_EQ(s.voices[0].volume, 0.3f);
    // Bars are joined with a single space, so the notes read as one run of steps across the bar
    // line.
    EXPECT_EQ(s.voices[0].notes, "A4 - C5 . E5 -");
}

// Part A is two steps long and part B four, its two bars joined, so the form A B A makes eight
// steps. The second voice has only B, and gets two rests for each A to stay in step with the first
// voice.
TEST_F(SoundDataTest, AFormPlaysItsPartsInOrderAndAVoiceRestsThroughPartsItLacks) {
    auto scores = ReadMusicScores(R"({"scores": [{"name": "Song", "form": ["A", "B", "A"],
        "voices": [{"parts": {"A": ["C4 -"], "B": ["D4 E4", "F4 -"]}},
                   {"parts": {"B": ["C3 C3 C3 -"]}}]}]})");
    // A failed read logs its reason, which is shown here; the message is not evaluated when the
    // read succeeds.
    ASSERT_TRUE(scores) << errors.front();
    const eng::MusicScore& s = (*scores)[0];
    ASSERT_EQ(s.voices.size(), 2u);
    EXPECT_EQ(s.voices[0].notes, "C4 - D4 E4 F4 - C4 -");
    EXPECT_EQ(s.voices[1].notes, ". . C3 C3 C3 - . .");
}

// These two wrappers give the readers one signature, though their results differ in type, so a
// single table of function pointers can drive both.
bool GroupsRead(std::string_view text) {
    return ReadSoundGroups(text).has_value();
}
bool ScoresRead(std::string_view text) {
    return ReadMusicScores(text).has_value();
}

// A malformed file gives nothing and one error line that names the fault, so a designer's
// slip is found at once and never reaches the synthesizer.
TEST_F(SoundDataTest, MalformedFilesAreRejectedWithOneLineNamingTheFault) {
    testing_support::ExpectErrors expect("are malformed");
    // One bad file: the reader to give it to, its text, and a piece of the error line it must
    // cause. The cases go from broken JSON, through wrong fields and values, to scores whose parts
    // and form disagree. A misspelt field such as "frequncy" is an error and not ignored. In the
    // case of different lengths, one voice gives part A one step and the other two. A score with a
    // form needs "parts" in its voices, and one without a form needs "bars".
    struct Case {
        bool (*read)(std::string_view);
        const char* text;
        const char* says;
    } cases[] = {
        {GroupsRead, R"({"groups": [{"name": "zap",)", "not valid JSON"},
        {GroupsRead, R"([1, 2])", "\"groups\""},
        {GroupsRead, R"({"groups": []})", "\"groups\" must be a non-empty list"},
        {GroupsRead, R"({"groups": [{"wave": "saw"}]})", "without a \"name\""},
        {GroupsRead, R"({"groups": [{"name": "zap", "frequncy": 300}]})",
         "group \"zap\": unknown field \"frequncy\""},
        {GroupsRead, R"({"groups": [{"name": "zap", "decay": "long"}]})",
         "\"decay\" must be a number"},
        {GroupsRead, R"({"groups": [{"name": "zap", "sustain": 1e9}]})", "\"sustain\" is"},
        {GroupsRead, R"({"groups": [{"name": "zap", "wave": "organ"}]})", "unknown wave \"organ\""},
        {GroupsRead, R"({"groups": [{"name": "zap", "seed": -1}]})", "\"seed\" must be"},
        {GroupsRead, R"({"groups": [{"name": "zap", "pitches": []}]})", "\"pitches\""},
        {GroupsRead, R"({"groups": [{"name": "zap"}, {"name": "zap"}]})", "appears twice"},
        {ScoresRead, R"({"scores": [{"name": "T", "bpm": 0, "voices": [{"bars": ["A4"]}]}]})",
         "score \"T\": \"bpm\""},
        {ScoresRead, R"({"scores": [{"name": "T", "voices": [{"bars": [4]}]}]})",
         "\"bars\" must be a non-empty text"},
        {ScoresRead, R"({"scores": [{"name": "T", "voices": [{"wave": "sine"}]}]})",
         "a voice without \"bars\""},
        {ScoresRead,
         R"({"scores": [{"name": "T", "stepsPerBeat": 0, "voices": [{"bars": ["A4"]}]}]})",
         "\"stepsPerBeat\""},
        {ScoresRead,
         R"({"scores": [{"name": "T", "form": ["A"], "voices": [{"parts": {"A": ["C4"]}},
             {"parts": {"A": ["C4 D4"]}}]}]})",
         "part \"A\" has voices of different lengths"},
        {ScoresRead,
         R"({"scores": [{"name": "T", "form": ["A", "B"], "voices": [{"parts": {"A": ["C4"]}}]}]})",
         "the form names part \"B\", which no voice has"},
        {ScoresRead,
         R"({"scores": [{"name": "T", "form": ["A"], "voices": [{"parts": {"A": ["C4"], "Z": ["C4"]}}]}]})",
         "part \"Z\" is not in the form"},
        {ScoresRead, R"({"scores": [{"name": "T", "form": ["A"], "voices": [{"bars": ["C4"]}]}]})",
         "every voice has \"parts\""},
        {ScoresRead, R"({"scores": [{"name": "T", "voices": [{"parts": {"A": ["C4"]}}]}]})",
         "the score has no \"form\""},
    };
    for (const Case& c : cases) {
        // Adds the file's text to any failure below, as the checks are the same lines for each
        // case.
        SCOPED_TRACE(c.text);
        // The cases share the fixture's list, so lines left from the case before would break the
        // count of one.
        errors.clear();
        // A failed expectation does not end the test, so the rest of the table is still tried.
        EXPECT_FALSE(c.read(c.text));
        // Matches a list of exactly one line, so a second error for the same fault fails as well.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(c.says)));
    }
}

}  // namespace
}  // namespace cd::content
