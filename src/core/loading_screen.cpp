#include "core/loading_screen.h"

#include "core/match_setup.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace cd {

namespace {
// The intro narrative's own stored flag.
constexpr const char* kIntroPassedKey = "isIntroNarrativePassed";
}  // namespace

const char* LoadingScreen::NextScene() {
    const bool introPassed = eng::Settings::Instance().GetInt(kIntroPassedKey, 0) == 1;
    if (!introPassed && eng::Runtime::HasScene("IntroNarrative")) return "IntroNarrative";
    return "MainMenu";
}

void LoadingScreen::OnStart() {
    if (matchSetup) matchSetup->hadPreviousGame = false;
    eng::Runtime::Current().LoadScene(NextScene());
}

}  // namespace cd
