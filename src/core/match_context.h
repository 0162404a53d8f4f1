#pragma once
// What one match shares: the events that join its parts and the instances they reach. A
// service of the scene (eng::Scene::Service), so it is made with the scene and dies with it:
// a new scene, or a test's fresh runtime, starts from an empty one, and nothing needs a reset.
// The classes keep their names for these as accessors (Fighter::fighterDiedEvent(),
// CoinsBank::Instance()), which reach the running scene's context.
//
// Entities kept across loads (the colour screen) must not subscribe here: their
// subscriptions would end, silently, with the scene they were made in.
#include "core/side.h"
#include "platform/event.h"
#include "platform/handle.h"

namespace cd {

class CoinsBank;
class Fighter;
class IArenaView;
class Level;

struct MatchContext {
    // The running scene's context.
    static MatchContext& Current();

    // --- the match core
    // Raised by Fighter::Init; heard by the supershot manager, the HUD, the control group,
    // the platform movers and the boss input.
    eng::Event<Side, Fighter*> fighterCreatedEvent;
    // Raised by a fighter's death; heard by the score keeper, the supershot manager, the boss
    // input, the control group and the HUD.
    eng::Event<Side> fighterDiedEvent;
    // Raised by a fighter on every damage its health accepts; heard by the damage flash.
    eng::Event<Side> fighterDamagedEvent;
    // Raised by a fighter on every jump it makes; heard by the jumps printout.
    eng::Event<Side> jumpUsedEvent;
    // Raised by any Health that accepts damage; heard by the crate spawner.
    eng::Event<> someoneDamagedEvent;
    // Raised by a coins crate broken by a fighter, with its side; heard by every fighter.
    eng::Event<Side> coinsCrateDestroyedEvent;
    // Raised by the arena on its first frame; lets the players spawn.
    eng::Event<> levelCreatedEvent;
    // Raised by a Player whose wait-for-touch area is pressed; heard by the control group.
    eng::Event<Side> playerTouchedWaitForTouchEvent;
    // Raised by a Player when a story match may be saved; heard by the save-me window.
    eng::Event<> offerSaveMeEvent;

    // --- the input layer
    // Raised by the side's on-screen jump and shoot buttons; heard by the sides' input
    // sources, each keeping its own side.
    eng::Event<Side> jumpButtonDownEvent;
    eng::Event<Side> jumpButtonUpEvent;
    eng::Event<Side> shootButtonDownEvent;
    // Raised by the supershot use and switch buttons; heard by the sides' input sources.
    eng::Event<Side> supershotUseEvent;
    eng::Event<Side> supershotSwitchEvent;
    // Raised by a person's input source when a key or pad action fires; heard by the control
    // group.
    eng::Event<Side> usedInputSystemEvent;

    // --- the supershots
    // Raised by the supershot manager when a side receives a supershot; heard by its effect.
    eng::Event<Side> receivedSupershotEvent;

    // --- the match scenes
    // Raised by the match finale once the match runs at full speed again; heard by the
    // result screen.
    eng::Event<> finaleDoneEvent;

    // The bosses keep their own events beside them (BossWizzard::Stages, BossFox::Teleports),
    // scene services too.

    // --- instances, each the most recently created one in this scene
    eng::Handle<CoinsBank> coinsBank;
    eng::Handle<Level> level;
    eng::Handle<IArenaView> arenaView;  // provided by the arena camera
};

}  // namespace cd
