#include "content/scenes.h"

namespace cd {

void RegisterScenes() {
    // Each content module adds its scenes here.
}

}  // namespace cd
