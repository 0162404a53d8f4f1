#include "content/scenes.h"

#include "content/match_core_scenes.h"
#include "content/match_scenes.h"

namespace cd {

void RegisterScenes() {
    // Each content module adds its scenes here.
    RegisterMatchCoreScenes();
    RegisterMatchScenes();
}

}  // namespace cd
