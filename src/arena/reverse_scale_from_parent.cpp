#include "arena/reverse_scale_from_parent.h"

namespace cd {

namespace {
// One axis: undoes the parent's change since the last frame. A parent at 0 on the axis has no
// change to undo that is not infinite, so the axis waits, and the last scale it had is kept
// to measure from once the parent grows again.
void Follow(float& mine, float parent, float& last) {
    if (parent == 0) return;
    if (last != 0) mine /= parent / last;
    last = parent;
}
}  // namespace

void ReverseScaleFromParent::OnStart() {
    const eng::Entity* parent = entity().parent();
    if (!parent) return;
    parentInitialScale = parentScaleLastFrame = parent->localScale;
    myInitialScale = entity().localScale;
}

void ReverseScaleFromParent::OnFrame() {
    const eng::Entity* parent = entity().parent();
    if (!parent) return;
    eng::Vec2& mine = entity().localScale;
    Follow(mine.x, parent->localScale.x, parentScaleLastFrame.x);
    Follow(mine.y, parent->localScale.y, parentScaleLastFrame.y);
}

}  // namespace cd
