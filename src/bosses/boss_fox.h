#pragma once
// The fox: the base boss's jumps and shots, and every 4 to 8 seconds a teleport to another
// bush of its arena. The bushes publish where the fox arrives (FoxBush).
#include <vector>

#include "bosses/boss_fighter.h"
#include "core/variables.h"
#include "platform/event.h"
#include "platform/links.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace cd {

class BossFox : public BossFighter {
  public:
    // Raised by the fox, heard by its arena's bushes: a service of the scene, so a new scene
    // starts with no bush listening.
    struct Teleports {
        eng::Event<> out;  // as the fox leaves a spot
        eng::Event<> in;   // as it arrives at the next
    };
    static eng::Event<>& teleportOutEvent() { return eng::SceneService<Teleports>().out; }
    static eng::Event<>& teleportInEvent() { return eng::SceneService<Teleports>().in; }

    static constexpr float minWaitTeleportTime = 4;
    static constexpr float maxWaitTeleportTime = 8;

    const eng::Template* teleportInVfx = nullptr;   // left behind where the fox vanishes
    const eng::Template* teleportOutVfx = nullptr;  // where it comes out
    std::vector<Vector3Variable*> bushSpawnPositions;
    float nextTeleportTime = 0;
    // The bush the fox stands at; none before its first teleport unless authored.
    Vector3Variable* currPosRef = nullptr;

  protected:
    void OnStart() override;
    void OnFrame() override;
    virtual void CalcNextTeleportTime();

  private:
    void Teleport();
    Vector3Variable* DrawBush() const;

    bool toldNoBush_ = false;
};

}  // namespace cd
