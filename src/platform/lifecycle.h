#pragma once
// The order in which the Runtime calls components. This is the one place it is written down;
// tests/platform/lifecycle_test.cpp holds the engine to it.
//
// Creating:
//   - An entity tree is built by a template (or by CreateEntity/AddComponent). Components added
//     while a template builds are awakened when the outermost template returns: first OnCreate
//     for every component of the tree in the order they were added, then OnEnable for each
//     enabled one. So a component's OnCreate may find its siblings, and OnEnable may subscribe
//     to events its siblings made in their OnCreate.
//   - A component added to a live entity outside a template gets OnCreate and OnEnable at once.
//   - A component on an inactive entity gets OnCreate only when the entity first becomes active
//     in the hierarchy.
//
// One frame (Runtime::Frame):
//   1. Clocks advance (Time::deltaTime = min(real delta, maximumDeltaTime) * timeScale).
//   2. Input: the backend's pending device events are delivered (action handlers, UI pointer
//      events), on this thread.
//   3. OnStart, once, for every component enabled since the last frame that has not started.
//      Components created later in this frame start on the next frame, before their first
//      OnFrame or OnPhysicsStep.
//   4. Zero or more physics steps of Time::fixedDeltaTime game seconds (none when the time
//      scale is 0): OnPhysicsStep for every started, active and enabled component, then the
//      physics world steps, then contact and trigger callbacks (begin before end, in the order
//      Box2D reported them) are delivered — after the step, so handlers may destroy things.
//   5. OnFrame for every started, active and enabled component.
//   6. Routines resume: those waiting for the next frame, for a condition, for real seconds,
//      and for game seconds (all in the order they were started). Delayed calls are routines.
//   7. OnLateFrame (the camera follows what moved this frame).
//   8. Drawing, then OnGui (immediate-mode overlays, drawn last).
//   9. Entities and components destroyed during the frame: OnDisable (if enabled), then
//      OnDestroy, children before their parents; then they are freed. stepEndedEvent.
//  10. A scene load asked for during the frame happens here, between frames. Entities marked
//      KeepAcrossLoads move to the new scene with their components and state. The new scene
//      is the running one from here on (SceneService reaches its services even from the old
//      scene's OnDestroy): the old one's entities are destroyed, then its services
//      (services.h), then sceneBuildingEvent, then the new scene is built.
// A runtime with a `pace` (a replay being watched) plays steps 1-10 but 8 once for each step
// the pace hands out, then 8; a display frame with none runs only 2, 8, 9 and 10.
//
// Activation in the middle of a frame: SetActive(false) calls OnDisable on the subtree at
// once; SetActive(true) calls OnCreate (first time) and OnEnable at once. Iteration of step 5
// skips components that became inactive, disabled or destroyed earlier in the same pass.
//
// Disabling a component (or its entity) stops its routines and its Listen subscriptions.
//
// Steps 4, 5, 7 and 8 visit only the components whose class overrides that hook (hook.h);
// among those the order is the creation order, as above.
