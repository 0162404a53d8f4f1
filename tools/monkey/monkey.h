#pragma once
// The monkey: plugs into the game's main loop and, at random moments drawn from its seed,
// sends what a careless player and a busy desktop would: keys, pad buttons, touches and
// drags, window resizes and focus changes, pads plugged in and pulled out. It watches for an
// error line in the log and for a stuck game (no scene change and nothing new on screen for a
// minute of game time while it sends), and ends the game once it has sent its events.
#include <SDL.h>

#include <cstdint>
#include <set>
#include <string>

#include "platform/random.h"
#include "platform/sdl/sdl_module.h"

namespace cd::monkey {

class Monkey : public eng::sdl::Module {
  public:
    Monkey(std::uint64_t seed, long events);

    void Init() override;
    void BeginFrame() override;
    void Shutdown() override;

    // Set by the log's sink on an error line.
    void Fail(const std::string& why);
    long Sent() const { return sent_; }
    bool Done() const { return sent_ >= events_ || !failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    // The scenes it has been in.
    const std::set<std::string>& Scenes() const { return scenes_; }
    long FailedAt() const { return failedAt_; }

  private:
    void SendOne();
    void Push(SDL_Event e);
    void Key();
    void Pointer();
    void Finger();
    void Window();
    void Pad();
    void WatchForStuck();
    SDL_Window* GameWindow() const;

    eng::Random::Stream random_;
    long events_, sent_ = 0;
    std::string failure_;
    long failedAt_ = 0;
    // Held pointer and finger, for drags.
    bool mouseDown_ = false, fingerDown_ = false;
    float fingerX_ = 0, fingerY_ = 0;
    int virtualPad_ = -1;  // the plugged virtual pad's joystick index; < 0: none
    SDL_Joystick* padJoystick_ = nullptr;
    // The stuck watch: frames since the scene or the screen last changed.
    std::string lastScene_;
    std::set<std::string> scenes_;
    std::uint64_t lastScreen_ = 0;
    long framesUnchanged_ = 0, frame_ = 0;
};

}  // namespace cd::monkey
