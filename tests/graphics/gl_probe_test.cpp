// The windowed start's answer about OpenGL is kept for the display and its GL driver's setting:
// asked again when either changes, never read back for another.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/sdl/sdl_gl_probe.h"
#include "platform/settings.h"

namespace {
using namespace eng::sdl;

class GlProbeTest : public ::testing::Test {
  protected:
    GlProbeTest() {
        const char* was = std::getenv("LIBGL_ALWAYS_SOFTWARE");
        had_ = was != nullptr;
        if (was) saved_ = was;
        unsetenv("LIBGL_ALWAYS_SOFTWARE");
    }
    ~GlProbeTest() override {
        if (had_)
            setenv("LIBGL_ALWAYS_SOFTWARE", saved_.c_str(), 1);
        else
            unsetenv("LIBGL_ALWAYS_SOFTWARE");
        eng::Settings::Instance().Reset();
    }

  private:
    bool had_ = false;
    std::string saved_;
};

TEST_F(GlProbeTest, KeepsTheAnswerUntilWhatPicksTheDriverChanges) {
    EXPECT_EQ(GlProbe::Remembered(), std::nullopt) << "never asked";
    for (bool onCpu : {true, false}) {
        GlProbe::Remember(onCpu);
        EXPECT_EQ(GlProbe::Remembered(), onCpu);
    }
    GlProbe::Remember(true);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    EXPECT_EQ(GlProbe::Remembered(), std::nullopt) << "the driver's setting changed";
    GlProbe::Remember(false);
    EXPECT_EQ(GlProbe::Remembered(), false);
}

}  // namespace
