#pragma once
// Runs the built game or simulator as a player would start it: a home of its own, no sound
// device and a hard time limit, so a hang fails the test instead of stalling the suite.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/settings.h"
#include "support/harness.h"

namespace faults {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The names in a directory that start with a prefix.
inline std::vector<std::string> Entries(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

class BinaryTest : public ::testing::Test {
  protected:
    struct Outcome {
        int code = -1;  // the exit code; -1 when killed (the time limit)
        std::string err;
        std::string out;
    };

    // `before` is shell text run first (limits, "env -u NAME"); `env` are NAME=value words
    // that override the defaults. Leak checks in the child are off unless `env` turns them
    // on: the system libraries' caches would only turn its exit code into the sanitizer's.
    Outcome Run(const std::string& binary, const std::string& args, const std::string& before = "",
                const std::string& env = "") {
        const fs::path err = scratch() / "stderr.txt";
        const fs::path out = scratch() / "stdout.txt";
        const std::string cmd = before + Command(binary, args, env, out, err);
        const int status = std::system(cmd.c_str());
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return {code == 128 + 9 ? -1 : code, ReadText(err), ReadText(out)};
    }

    // A binary left running beside the test (its stdout in `out`), killed at the latest when
    // the test ends.
    class Running {
      public:
        explicit Running(pid_t pid) : pid_(pid) {}
        ~Running() { Kill(); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        void Kill() {
            if (pid_ <= 0) return;
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }

      private:
        pid_t pid_;
    };
    std::unique_ptr<Running> Start(const std::string& binary, const std::string& args,
                                   const fs::path& out) {
        const std::string cmd =
            "exec" + Command(binary, args, "", out, scratch() / (binary + ".stderr.txt"), false);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return std::make_unique<Running>(pid);
    }

    // Whether a program holds the home's store open, waiting up to `seconds` for one to.
    bool HomeIsHeld(int seconds = 10) const {
        const fs::path lock = home() / eng::Settings::kLockFileName;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
            const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0) ::close(fd);
            if (held) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    const fs::path& home() const { return home_->path(); }
    // Beside the home, for what is not the game's own (its stderr, screenshots, link targets).
    const fs::path& scratch() const { return scratch_.path(); }
    // A new, empty home, for the next case of a table.
    void FreshHome() { home_ = std::make_unique<testing_support::TempDir>(); }
    // Wall seconds a run may take before it is killed; long headless runs raise it.
    void SetTimeLimit(int seconds) { timeLimitSeconds_ = seconds; }

  private:
    // " env ... [timeout ...] BINARY ARGS >out 2>err": the binary with its own home, no sound
    // device and, unless it is left running (then its own pid, to be killed), the time limit.
    std::string Command(const std::string& binary, const std::string& args, const std::string& env,
                        const fs::path& out, const fs::path& err, bool limited = true) const {
        const char* dir = std::getenv("CRATE_DUEL_BINARY_DIR");
        const fs::path exe = fs::path(dir ? dir : ".") / binary;
        const std::string limit =
            limited ? " timeout -s KILL " + std::to_string(timeLimitSeconds_) : "";
        return " env ASAN_OPTIONS=detect_leaks=0 CRATE_DUEL_HOME='" + home().string() +
               "' SDL_AUDIODRIVER=dummy " + env + limit + " '" + exe.string() + "' " + args +
               " >'" + out.string() + "' 2>'" + err.string() + "'";
    }

    std::unique_ptr<testing_support::TempDir> home_ = std::make_unique<testing_support::TempDir>();
    testing_support::TempDir scratch_;
    int timeLimitSeconds_ = 20;
};

}  // namespace faults
