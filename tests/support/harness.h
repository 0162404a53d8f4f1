#pragma once
// The headless scene harness: a fresh runtime per test, so a fresh scene and match context,
// with every item of the process-wide state put back around it (platform/process_state.h);
// frames stepped with a fixed delta. No window, audio or display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/input/devices.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace testing_support {

// A temporary directory removed when the test ends.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "crate-duel-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class Harness : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    Harness() {
        eng::ProcessState::ResetAll();
        runtime_ = std::make_unique<eng::Runtime>();
        // Tests play a person through the device layer: Devices::KeyDown(...), then Step().
        eng::Input::InstallInto(*runtime_);
        runtime_->LoadSceneNow(EmptySceneName());
    }
    ~Harness() override {
        runtime_.reset();
        eng::ProcessState::ResetAll();
    }

    eng::Runtime& runtime() { return *runtime_; }
    eng::Scene& scene() { return runtime_->scene(); }

    // Keeps the store on disk in a temp dir (for tests that restart or inspect the file).
    void UseSettingsOnDisk() { eng::Settings::Instance().Open(dir_.path()); }
    const std::filesystem::path& dataDir() const { return dir_.path(); }

    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) runtime_->Frame(dt);
    }
    void StepSeconds(float seconds, float dt = kFrame) {
        Step(static_cast<int>(seconds / dt + 0.5f), dt);
    }
    // Steps until the condition holds or the frame limit passes; returns whether it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            runtime_->Frame(kFrame);
        }
        return condition();
    }

  private:
    static const char* EmptySceneName() {
        static bool registered = [] {
            eng::Runtime::RegisterScene("__Empty", [](eng::Scene&) {});
            return true;
        }();
        (void)registered;
        return "__Empty";
    }
    TempDir dir_;
    std::unique_ptr<eng::Runtime> runtime_;
};

}  // namespace testing_support
