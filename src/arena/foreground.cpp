/*
 * Stretches a sprite once, at start, to the screen's full width: twice the view's half width.
 */
#include "arena/foreground.h"

#include "core/arena_view.h"

namespace cd {

void Foreground::OnCreate() {
    if (!sprRend) sprRend = GetComponent<eng::SpriteRenderer>();
}

void Foreground::OnStart() {
    const IArenaView* view = IArenaView::Current();
    if (sprRend && view) sprRend->size.x = 2 * view->ScreenWidth();
}

}  // namespace cd
