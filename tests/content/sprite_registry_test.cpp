// The sprite registry: a file's sprite by its name, the pictures derived from it, and an
// unknown or broken name answered with nothing and a warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/art.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace cd::Art {
namespace {

// Each test puts sprite text under a resource name, asks the registry for the sprite or a picture
// derived from it, and looks at the pixels behind its texture. The fixture collects warnings from
// the log, which is how the registry reports a name it cannot serve. Sprites are kept by name for
// the whole process, so each test uses names of its own; a reused name could return an earlier
// test's picture.
class SpriteRegistry : public ::testing::Test {
  protected:
    SpriteRegistry() {
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    // The sink captures this, so it has to be replaced before the warnings member is destroyed.
    ~SpriteRegistry() override {
        eng::Log::SetSink({});
        eng::Resources::ClearOverrides();
    }
    // Filled by the sink with warning lines only, in the order they were logged.
    std::vector<std::string> warnings;
};

TEST_F(SpriteRegistry, ReadsAFileOnceAndKeepsItsSettings) {
    // The override must be in place before the first request, since the sprite is then kept.
    eng::Resources::Override("test_flag", "pivot 0 1\nborder 1 0 1 0\nppu 8\nkwwk\nkrrk\n");
    const eng::Sprite* s = Sprite("test_flag");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, "test_flag");
    EXPECT_EQ(s->width, 4);
    EXPECT_EQ(s->height, 2);
    // Size is in world units, pixels divided by ppu: 4 / 8 = 0.5 wide and 2 / 8 = 0.25 high.
    EXPECT_EQ(s->Size(), (eng::Vec2{0.5f, 0.25f}));
    EXPECT_EQ(s->pivot, (eng::Vec2{0, 1}));
    EXPECT_TRUE(s->Sliceable());
    const eng::Image* pixels = eng::Textures::Find(s->texture);
    ASSERT_NE(pixels, nullptr);
    // Rows are 4 pixels wide, so 4 + 1 is the second pixel of "krrk".
    EXPECT_EQ(pixels->rgba[4 + 1], 0xe43b44ffu) << "the second row is the palette's red";
    EXPECT_EQ(Sprite("test_flag"), s) << "one sprite per name for the process";
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SpriteRegistry, UnknownAndBrokenNamesGiveNothingAndAWarning) {
    eng::Resources::Override("test_broken", "kk\npivot 0 0\n");
    for (const char* name : {"no_such_sprite", "test_broken"}) {
        // Cleared for each name, so both must give a warning of their own.
        warnings.clear();
        EXPECT_EQ(Sprite(name), nullptr) << name;
        ASSERT_FALSE(warnings.empty()) << name;
        EXPECT_NE(warnings.front().find(name), std::string::npos) << warnings.front();
    }
}

TEST_F(SpriteRegistry, SilhouetteIsWhiteWhereThePictureIsAndClearElsewhere) {
    eng::Resources::Override("test_blob", "k.\nrb\n");
    const eng::Sprite* white = WhiteSilhouette("test_blob");
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->name, "test_blob_white");
    EXPECT_EQ(WhiteSilhouette("test_blob"), white);
    // "k." over "rb" reads white, clear, white, white: the colour of a pixel does not matter, only
    // whether it is clear.
    EXPECT_EQ(eng::Textures::Find(white->texture)->rgba,
              (std::vector<std::uint32_t>{0xffffffff, 0, 0xffffffff, 0xffffffff}));
    EXPECT_NE(white->texture, Sprite("test_blob")->texture) << "the picture itself is unchanged";
}

TEST_F(SpriteRegistry, LeftHalfSitsWhereTheWholeDoes) {
    eng::Resources::Override("test_wide", "kkkkkkkk\n");
    const eng::Sprite* whole = Sprite("test_wide");
    const eng::Sprite* half = LeftHalf("test_wide");
    ASSERT_TRUE(whole && half);
    EXPECT_EQ(half->width, 4);
    // The half is a narrower cut of the same texture, with no pixels copied.
    EXPECT_EQ(half->texture, whole->texture);
    // Its right edge is at the whole picture's pivot: drawn at the same point, it covers the
    // whole picture's left half.
    EXPECT_FLOAT_EQ(half->pivot.x * half->width, whole->pivot.x * whole->width);
}

}  // namespace
}  // namespace cd::Art
