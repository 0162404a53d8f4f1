/*
 * Folds the match's state into one 64-bit number, feeding the raw bytes of each value through a
 * running xor and multiply. The result depends on the order of the additions, so both machines
 * must reach the same values in the same order to get equal digests.
 */
#include "content/online/match_check.h"

#include <cstring>

#include "content/match_assets.h"
#include "core/fighter.h"
#include "core/health.h"
#include "platform/entity.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace cd {
namespace {

struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    template <class T>
    void Add(const T& v) {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    }
};

}  // namespace

std::uint64_t MatchCheckValue() {
    Digest d;
    for (std::uint32_t word : eng::Random::GetState()) d.Add(word);
    for (Fighter* f : eng::Runtime::Current().scene().FindAll<Fighter>()) {
        d.Add(f->side);
        d.Add(f->entity().Position());
        // A fighter without a body or health adds nothing for it, so a part present on one machine
        // alone also changes the digest.
        if (f->rbody) d.Add(f->rbody->velocity());
        if (f->health) d.Add(f->health->getHealth());
    }
    for (Side s : {Side::left, Side::right}) d.Add(content::Values(s).score.value);
    return d.h;
}

}  // namespace cd
