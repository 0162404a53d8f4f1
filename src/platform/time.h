#pragma once
// The clocks, owned and advanced by the Runtime.
// Game time is scaled: a time scale of 0 stops it, physics and game-time routines.
// Real ("unscaled") time always runs.
namespace eng {

struct Time {
    static inline float time = 0;               // game seconds since the runtime started
    static inline float deltaTime = 0;          // game seconds of this frame (capped, scaled)
    static inline float unscaledTime = 0;       // real seconds since the runtime started
    static inline float unscaledDeltaTime = 0;  // real seconds of this frame (capped)
    static inline float fixedTime = 0;          // game time of the latest physics step
    // One physics step: 60 Hz, matching the display rate, so motion is smooth without
    // interpolation and a key press reaches a body's velocity on the next frame.
    static inline float fixedDeltaTime = 1.0f / 60.0f;
    static inline float timeScale = 1;
    // A hitch longer than this is taken as this much time, so physics never spirals.
    static inline float maximumDeltaTime = 0.1f;
    static inline long frameCount = 0;
    static inline bool inPhysicsStep = false;  // true while OnPhysicsStep handlers run

    static void Reset() {
        time = deltaTime = unscaledTime = unscaledDeltaTime = fixedTime = 0;
        fixedDeltaTime = 1.0f / 60.0f;
        timeScale = 1;
        maximumDeltaTime = 0.1f;
        frameCount = 0;
        inPhysicsStep = false;
    }
};

}  // namespace eng
