#pragma once
// The arena's view as the match core sees it: its extents, beyond which projectiles, crates,
// debris and fighters leave the game by their own margins, and its shake. The extents are
// the match's, the same on every screen; only what is drawn to fill the window reads the
// screen's width. The arena camera provides it; a scene without one has none, and nothing is
// removed or shaken there.
#include "core/match_context.h"
#include "platform/math.h"

namespace cd {

class IArenaView {
  public:
    virtual ~IArenaView() = default;

    virtual float Height() const = 0;       // the view's half height
    virtual float Width() const = 0;        // the view's half width
    virtual float ScreenWidth() const = 0;  // the half width the window shows
    virtual float BottomPos() const = 0;
    virtual eng::Vec2 Position() const = 0;
    // Whether a point lies more than `margin` beyond the view on any side.
    virtual bool IsBeyondView(eng::Vec2 p, float margin) const = 0;
    virtual void Shake(float force, float duration, eng::Vec3 dir) = 0;

    // The view of the running match: the most recently created arena camera, or none.
    static IArenaView* Current() { return MatchContext::Current().arenaView.Get(); }

  protected:
    static void MakeCurrent(IArenaView* view) { MatchContext::Current().arenaView = view; }
    static void ReleaseCurrent(IArenaView* view) {
        if (eng::Handle<IArenaView>& current = MatchContext::Current().arenaView; current == view)
            current.Reset();
    }
};

}  // namespace cd
