#pragma once
// Contacts and trigger overlaps reported by Box2D are queued here and handed to the
// components of both entities once Box2D is no longer stepping.
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"

namespace eng {

class Collider;
class Component;

class ContactDispatch {
  public:
    struct Pending {
        Handle<Collider> a, b;
        bool begin = true;
        bool trigger = false;
        Vec2 normal;  // from a towards b
        Vec2 points[2];
        int pointCount = 0;
        Vec2 velocityA, velocityB;
    };

    void Push(Pending p) { queue_.push_back(std::move(p)); }
    void Deliver();
    void Forget(const Collider* collider);

  private:
    void Send(Collider& self, Collider& other, const Pending& p, bool selfIsA);
    std::vector<Pending> queue_;
    int delivering_ = 0;
};

}  // namespace eng
