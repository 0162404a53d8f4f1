/*
 * Gives a match its way into the registered supershots: lookup by name and the draw pool both go
 * through Supershots(), and the managers' template hands that same pool to both sides.
 */
#include "content/supershots.h"

#include "content/art/art.h"
#include "content/match_assets.h"
#include "content/supershots/supershot_kinds.h"
#include "supershots/supershot_man.h"

namespace cd::content {

const eng::Sprite* EmptySupershotIcon() {
    return Art::Sprite("icon_supershot_empty");
}

const SupershotTemplate* SupershotNamed(std::string_view name) {
    return Supershots().Named(name);
}

const SupershotStorage& SupershotPool() {
    return Supershots().Pool();
}

const eng::Template& SupershotMen() {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static eng::Template t{
        "SupershotMen", [](eng::Entity& root) {
            for (Side side : {Side::left, Side::right}) {
                eng::Entity& e =
                    root.AddChild(side == Side::left ? "LeftSupershotMan" : "RightSupershotMan");
                auto& man = e.AddComponent<SupershotMan>();
                man.side = side;
                // Addresses, not copies, so the man and its side's HUD work on the same slot
                // values; the storage behind Slots must outlive the man.
                man.current = &Slots(side).current;
                man.stashed = &Slots(side).stashed;
                man.supershotStorage = &SupershotPool();
            }
        }};
    return t;
}

}  // namespace cd::content
