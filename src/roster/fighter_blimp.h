#pragma once
// The blimp's glide: after its last jump, holding jump caps its vertical speed, so it drifts
// down (or up) slowly instead of dropping. The glide ends on the jump's release, and also as
// soon as the jumps come back (a landing), since a pad sends no release.
#include "platform/component.h"
#include "platform/links.h"

namespace eng {
class ParticleSystem;
class Rigidbody;
}  // namespace eng

namespace cd {

class Fighter;
class IFighterInput;

class FighterBlimp final : public eng::Component {
  public:
    eng::ParticleSystem* ascendEffect = nullptr;  // optional: puffs while gliding
    float maxAscendSpeed = 2;                     // world units per second
    IFighterInput* fighterInput = nullptr;
    eng::Rigidbody* rbody = nullptr;
    Fighter* fighter = nullptr;
    bool isAscending = false;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("rbody", rbody);
        links.Need("fighter", fighter);
    }

    void OnJumpButtonDown();
    void OnJumpButtonUp();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

  private:
    void SetAscending(bool on);
};

}  // namespace cd
