#pragma once
// A barrier that shots fired from inside it pass through.
namespace eng {
class Collider;
}

namespace cd {

class IShield {
  public:
    virtual ~IShield() = default;
    virtual eng::Collider* GetCollider() = 0;
};

}  // namespace cd
