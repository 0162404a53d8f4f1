#pragma once
// The references a component needs from whoever builds it (a template, a scene, a spawner).
// A component lists them in DeclareLinks; the runtime checks them once, just before the
// component's first frame (wiring may still happen after AddComponent on a live entity, so
// creation itself is too early). A missing one logs one error that names the entity, the
// component and the field, so a lost wire shows in the log instead of as a figure that never
// moves. A link that may be absent is not declared, and its field says "optional".
//
//   void DeclareLinks(eng::Links& links) const override {
//       links.Need("coinsBank", coinsBank);
//       links.Need("health01Ref", health01Ref);
//       links.Need("pickButtons", pickButtons);  // a std::vector: every one wired
//   }
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handle.h"

namespace eng {

class Component;

class Links {
  public:
    explicit Links(const Component& owner) : owner_(owner) {}

    template <class T>
    void Need(std::string_view field, const T* link) {
        if (!link) Missing(field);
    }
    template <class T>
    void Need(std::string_view field, const Handle<T>& link) {
        if (!link) Missing(field);
    }
    // A list that must all be wired: an empty list, or a null in it, is named once.
    template <class T>
    void Need(std::string_view field, const std::vector<T*>& list) {
        if (list.empty() || std::ranges::any_of(list, [](const T* t) { return !t; }))
            Missing(field);
    }

    int missing() const { return missing_; }

  private:
    void Missing(std::string_view field);

    const Component& owner_;
    int missing_ = 0;
};

// The component's class name as a reader knows it ("cd::Player").
std::string ComponentTypeName(const Component& c);

}  // namespace eng
