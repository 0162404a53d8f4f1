#pragma once
// The bullet-hell supershot's effect: turrets appear one after another on the arena's centre
// line, at the pattern's heights from where the firing fighter stood, each firing once at the
// opponent's half. The supershot is over a delay after the last turret; turrets finish alone.
#include "core/side.h"
#include "core/variables.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "supershots/bullet_hell_sequence_data.h"
#include "supershots/supershot_effect.h"

namespace cd {

class Fighter;

class BulletHell : public SupershotEffect {
  public:
    const eng::Template* shooterInst = nullptr;
    const BulletHellSequenceData* sequenceData = nullptr;
    float shooterDelay = 1;
    const Vector3Variable* leftFighterPos = nullptr;
    const Vector3Variable* rightFighterPos = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        SupershotEffect::DeclareLinks(links);
        links.Need("shooterInst", shooterInst);
        links.Need("sequenceData", sequenceData);
        links.Need("leftFighterPos", leftFighterPos);
        links.Need("rightFighterPos", rightFighterPos);
    }
    // Checked before each turret: a fighter killed and removed mid-sequence leaves the rest
    // of its turrets firing for its side, owned by nobody.
    eng::Handle<Fighter> fighter;
    eng::Vec3 initPos;

    void onUsedSupershot(Fighter* f) override;
    // Logs the end of the sequence, then reports done.
    void Done();

  private:
    eng::Routine Sequence();

    Side side_ = Side::left;  // taken at firing, so it outlives the fighter
};

}  // namespace cd
