#pragma once
// A flying piece of a broken crate: one of the crate's pictures, thrown away from the centre
// with a spin, removed once it has left the view.
#include <vector>

#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/links.h"
#include "platform/math.h"

namespace eng {
class Rigidbody;
class SpriteRenderer;
}  // namespace eng

namespace cd {

class CrateDebri : public eng::Component {
  public:
    // Every debris template holds at least one picture.
    std::vector<const eng::Sprite*> sprites;
    float minMoveSpeed = 0;
    float maxMoveSpeed = 0;
    float minAngularSpeed = 0;
    float maxAngularSpeed = 0;

    eng::Rigidbody* rb = nullptr;
    eng::SpriteRenderer* spriteRenderer = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("rb", rb);
        links.Need("spriteRenderer", spriteRenderer);
    }

    void Init(eng::Vec3 dir);

  protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace cd
