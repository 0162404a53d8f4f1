/*
 * Registers sounds and scenes with the engine, after the process-wide state and the analytics are
 * set up. A static flag makes it run once per process.
 */
#include "content/scenes.h"

#include "content/demo/demo_scene.h"
#include "content/match_scenes.h"
#include "content/menu_scene.h"
#include "content/narrative/narrative_scenes.h"
#include "content/process_state_items.h"
#include "content/screens/consent.h"
#include "content/sounds/sound_library.h"
#include "platform/audio/sound_manager.h"
#include "services/analytics/game_service.h"

namespace cd {

void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
    content::KeepProcessState();
    // KeepProcessState hands over an action for analytics but does not call it directly, so the
    // install is made here.
    InstallGameAnalytics();
    content::RegisterSounds(eng::SoundManager::Instance());
    RegisterMatchScenes();
    content::RegisterConsentScene();
    RegisterMenuScene();
    RegisterIntroNarrative();
    RegisterOutroNarrative();
    // A developer scene, reached with --scene.
    RegisterDemoScene();
}

}  // namespace cd
