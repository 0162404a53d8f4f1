#pragma once
// The supershot kinds: every registered supershot with the template built from its
// definition, in pool order whatever order the definitions registered in. A supershot's own
// file holds one definition and registers it; the pool and the HUD's icons come from here.
//
//   // content/supershots/shield.cpp
//   const SupershotRegistration kShield{{.poolPlace = 20, .name = "ShieldSupershot", ...}};
#include <memory>
#include <string_view>
#include <vector>

#include "platform/entity.h"
#include "supershots/supershot_storage.h"
#include "supershots/supershot_variable.h"

namespace cd::content {

struct SupershotDefinition {
    // The pool lists kinds by this, lowest first. A received supershot is drawn by its index
    // in the pool, so a seeded match depends on the order.
    int poolPlace = 0;
    std::string_view name;  // names the template
    std::string_view icon;  // an art name: what the slots and the HUD show
    // Adds the effect component beside the Supershot of a fired copy, with its authored values.
    void (*effect)(eng::Entity& copy) = nullptr;
};

class SupershotKinds {
  public:
    void Add(const SupershotDefinition& definition);

    // The received supershots are drawn from these; the icons are looked up on first use.
    const SupershotStorage& Pool();
    // By its template's name; nullptr when no supershot has it.
    const SupershotTemplate* Named(std::string_view name);

  private:
    struct Entry {
        SupershotDefinition definition;
        SupershotTemplate kind;
    };
    // The art is baked at run time, never while definitions register before main.
    void LookUpIcons();

    std::vector<std::unique_ptr<Entry>> entries_;  // in pool order
    SupershotStorage pool_;
    bool iconsLookedUp_ = false;
};

// The game's supershots, filled by the definitions' registrations before main runs.
SupershotKinds& Supershots();

// Held at namespace scope in a supershot's file: puts its definition in the game's pool.
struct SupershotRegistration {
    explicit SupershotRegistration(const SupershotDefinition& definition) {
        Supershots().Add(definition);
    }
};

}  // namespace cd::content
