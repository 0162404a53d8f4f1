#pragma once
// A bush of the fox's arena: it publishes the point where the fox arrives at it, and hears the
// fox's teleports so a look can make it react.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class FoxBush : public eng::Component {
  public:
    Vector3Variable* spawnPosRef = nullptr;
    eng::Entity* spawnPosTr = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("spawnPosRef", spawnPosRef);
        links.Need("spawnPosTr", spawnPosTr);
    }

  protected:
    void OnStart() override;
    void OnEnable() override;

    // Every bush hears every teleport; a look that derives from it makes the bush react.
    virtual void onTeleportOut() {}
    virtual void onTeleportIn() {}
};

}  // namespace cd
