#include "core/loading_screen.h"

#include "core/match_setup.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace cd {

namespace {
// The intro narrative's own stored flag.
constexpr const char* kIntroPassedKey = "isIntroNarrativePassed";
}  // namespace

const char* LoadingScreen::NextScene() {
    const bool introPassed = eng::Settings::Instance().GetInt(kIntroPassedKey, 0) == 1;
    const char* next = introPassed ? "MainMenu" : "IntroNarrative";
    if (eng::Runtime::HasScene(next)) return next;
    eng::Log::Info(std::string("start-up: no scene \"") + next + "\" yet; starting a vs match");
    return "VsGame";
}

void LoadingScreen::OnStart() {
    if (matchSetup) matchSetup->hadPreviousGame = false;
    eng::Runtime::Current().LoadScene(NextScene());
}

}  // namespace cd
