/*
 * Hands queued contact and trigger events to the components on both sides. Deliver empties the
 * queue batch by batch, skipping pairs whose handles no longer resolve, and Send describes the
 * event from one side's point of view. Handlers may cause new events, so delivery does not nest.
 */
#include "platform/physics/contact_dispatch.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace eng {

void ContactDispatch::Deliver() {
    if (delivering_) return;  // a handler's own releases are delivered by the outer loop
    ++delivering_;
    while (!queue_.empty()) {
        // Swapping leaves queue_ empty, so events pushed by a handler form the next batch and do
        // not disturb the loop over this one.
        std::vector<Pending> batch;
        batch.swap(queue_);
        for (const Pending& p : batch) {
            Collider* a = p.a.Get();
            Collider* b = p.b.Get();
            if (!a || !b) continue;
            Send(*a, *b, p, true);
            // The first handler may have destroyed the second collider's entity: it is still
            // alive until the end of the frame, and its components still hear the event.
            if (p.b.Get()) Send(*b, *a, p, false);
        }
    }
    --delivering_;
}

void ContactDispatch::Send(Collider& self, Collider& other, const Pending& p, bool selfIsA) {
    Contact contact;
    if (!p.trigger) {
        contact.self = &self;
        contact.other = &other;
        // Each side gets a normal pointing towards itself, and the other's velocity minus its own.
        // If a moves at (3, 0) and b rests, a receives (-3, 0) and b (3, 0).
        contact.normal = selfIsA ? -p.normal : p.normal;
        contact.pointCount = p.pointCount;
        contact.points[0] = p.points[0];
        contact.points[1] = p.points[1];
        contact.relativeVelocity = selfIsA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
    }
    auto sendTo = [&](Entity& e) {
        // The size is read again on each pass because a handler may add components.
        for (std::size_t i = 0; i < e.components().size(); ++i) {
            Component* c = e.components()[i].get();
            if (!c->IsActiveAndEnabled()) continue;
            if (p.trigger) {
                if (p.begin)
                    c->OnTriggerBegin(other);
                else
                    c->OnTriggerEnd(other);
            } else {
                if (p.begin)
                    c->OnContactBegin(contact);
                else
                    c->OnContactEnd(contact);
            }
        }
    };
    Entity& own = self.entity();
    sendTo(own);
    // A Rigidbody on the same entity is skipped, or its components would hear the event twice.
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->entity() != &own) sendTo(rb->entity());
}

void ContactDispatch::Forget(const Collider* collider) {
    std::erase_if(queue_, [collider](const Pending& p) {
        return p.a.Get() == collider || p.b.Get() == collider;
    });
}

}  // namespace eng
