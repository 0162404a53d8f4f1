#include "content/scenes.h"

#include "content/demo/demo_scene.h"
#include "content/match_core_scenes.h"
#include "content/match_scenes.h"

namespace cd {

void RegisterScenes() {
    RegisterMatchScenes();
    // Developer scenes, reached with --scene.
    RegisterMatchCoreScenes();
    RegisterDemoScene();
}

}  // namespace cd
