#pragma once
// A strip of arena art drawn in front (a ground edge, grass): on its first frame it is made
// as wide as the whole view, so it spans the screen on every aspect ratio.
#include "platform/component.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/links.h"

namespace cd {

class Foreground : public eng::Component {
  public:
    // Drawn tiled or sliced, so its drawn size does not follow its scale. Found on the entity
    // when unset.
    eng::SpriteRenderer* sprRend = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("sprRend", sprRend); }

  protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace cd
