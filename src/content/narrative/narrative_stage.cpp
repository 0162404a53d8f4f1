/*
 * Sets up the backdrop of a story scene: bakes the art before anything is instantiated, then adds
 * the camera, the first arena if the list has it, and the music.
 */
#include "content/narrative/narrative_stage.h"

#include "content/arena_camera.h"
#include "content/arenas/arena_list.h"
#include "content/art/art.h"
#include "content/sounds/sound_library.h"
#include "platform/audio/background_music.h"

namespace cd::content {

void BuildNarrativeStage(eng::Scene& s) {
    Art::Bake();
    s.Instantiate(ArenaCamera());
    if (const eng::Template* island = Arenas().TemplateNamed("FirstArena")) s.Instantiate(*island);
    s.Instantiate([](eng::Entity& e) { e.AddComponent<eng::BackgroundMusic>().music = kMenuMusic; },
                  "Music");
}

}  // namespace cd::content
