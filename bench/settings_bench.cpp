// The cost of one stored-settings write, which the game pays on every coin change.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/log.h"
#include "platform/settings.h"

namespace {

namespace fs = std::filesystem;

// A store shaped like a player's: about a hundred keys (fighter flags, perk stock, button
// layouts), in a fresh directory that is removed afterwards.
class PlayerStore {
  public:
    explicit PlayerStore(bool onDisk) {
        std::string pattern = (fs::temp_directory_path() / "crate-duel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        eng::Settings& store = eng::Settings::Instance();
        store.Reset();
        if (onDisk) store.Open(dir_);
        for (int i = 0; i < 12; ++i) {
            store.SetInt("Fighter" + std::to_string(i) + "_isUnlocked", 1);
            store.SetInt("Fighter" + std::to_string(i) + "_isDefeated", i % 2);
        }
        for (int i = 0; i < 8; ++i) store.SetInt("perk" + std::to_string(i) + "_amount", i);
        for (int i = 0; i < 8; ++i) {
            for (const char* field : {"position_x", "position_y", "size_x", "size_y"}) {
                store.SetFloat("button" + std::to_string(i) + field, 40.5f + static_cast<float>(i));
            }
        }
    }
    ~PlayerStore() {
        eng::Settings::Instance().Reset();
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }

  private:
    fs::path dir_;
};

void SetFloatWrittenThrough(benchmark::State& state) {
    PlayerStore store(true);
    float coins = 12.0f;
    for (auto _ : state) {
        coins += 1.0f;
        eng::Settings::Instance().SetFloat("coins-amount", coins);
    }
}
BENCHMARK(SetFloatWrittenThrough);

// The same Set without a file: what the write through adds on top of it.
void SetFloatInMemory(benchmark::State& state) {
    PlayerStore store(false);
    float coins = 12.0f;
    for (auto _ : state) {
        coins += 1.0f;
        eng::Settings::Instance().SetFloat("coins-amount", coins);
    }
}
BENCHMARK(SetFloatInMemory);

}  // namespace
