/*
 * Returns process-wide state to fixed starting values, so that one run cannot influence the next.
 * Engine items are set directly in ResetAll, while code above the engine hands in its own resets
 * through Keep.
 */
#include "platform/process_state.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/audio/sound_manager.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/ui_events.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/input/devices.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "platform/time.h"

namespace eng::ProcessState {
namespace {
constexpr std::uint64_t kTestSeed = 12345;

struct Kept {
    std::string name;
    std::function<void()> reset;
};
// Being a function-local static, the list is built on first use, so Keep works even during static
// initialisation.
std::vector<Kept>& KeptItems() {
    static std::vector<Kept> items;
    return items;
}
}  // namespace

void Keep(const std::string& name, std::function<void()> reset) {
    for (Kept& k : KeptItems())
        if (k.name == name) {
            // Replaced in place, so the item keeps its turn: keeping A, B and then A again still
            // resets A first.
            k.reset = std::move(reset);
            return;
        }
    KeptItems().push_back({name, std::move(reset)});
}

void ResetAll() {
    Settings::Instance().Reset();
    Random::Seed(kTestSeed);
    Devices::Reset();
    Time::Reset();
    Screen::width = 1280;
    Screen::height = 720;
    Screen::dpiScale = 1;
    Screen::pixelsPerInch = 0;
    Screen::hasTouchScreen = false;
    Log::SetSink({});
    Log::SetQuiet(false);
    SoundManager::Instance().ResetPlayback();
    UIFocus::Reset();
    UIEvents::Reset();
    SetTargetFrameRate(60);
    // A reset must hold a callable, since an empty std::function throws, and must not keep a new
    // name, which could reallocate the list during this loop.
    for (Kept& k : KeptItems()) k.reset();
}

}  // namespace eng::ProcessState
