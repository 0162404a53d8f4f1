#pragma once
// Publishes where the arena camera should look: a little towards the fighters' middle, so the
// camera drifts with the fight and every shake and follow shows, while the arena stays framed.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd::content {

class ArenaFocus : public eng::Component {
  public:
    Vector3Variable* focusRef = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("focusRef", focusRef); }
    eng::Vec2 home;              // where the camera rests
    eng::Vec2 pull{0.2f, 0.1f};  // how far it leans towards the fighters' middle, per axis

  protected:
    void OnLateFrame() override;
};

}  // namespace cd::content
