#pragma once
// Parts of the SDL backend (input devices, audio) plug into the main loop through this, so
// the loop knows none of them.
#include <SDL.h>

namespace eng::sdl {

class Module {
  public:
    virtual ~Module() = default;
    virtual void Init() {}                         // after SDL_Init, before the first frame
    virtual void HandleEvent(const SDL_Event&) {}  // every SDL event, on the main thread
    virtual void BeginFrame() {}                   // once per frame, before events are pumped
    virtual void Shutdown() {}                     // before SDL_Quit
    // The process ends right after: what the operating system tidies up anyway (devices,
    // threads) need not be waited for.
    virtual void Exit() { Shutdown(); }
};

// Modules register once at start-up (main), in the order they should see events.
void AddModule(Module& module);
void ForEachModule(void (*call)(Module&));

}  // namespace eng::sdl
