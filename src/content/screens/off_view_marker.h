#pragma once
// Points at a side's fighter while it is out of sight: above the top of the view or behind the
// HUD panels along it. An arrow in the side's colour waits just under the panels, at the
// fighter's x, until the fighter comes back down into plain view or dies.
#include "core/side.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/links.h"

namespace cd {
class Fighter;
}

namespace cd::content {

class OffViewMarker : public eng::Component {
  public:
    Side side = Side::left;
    eng::Entity* arrowTr = nullptr;  // a widget of the HUD canvas, anchored at its lower-left
    void DeclareLinks(eng::Links& links) const override { links.Need("arrowTr", arrowTr); }
    float lineFromTop = 106;  // canvas units: the panels' lower edge and a small gap
    float headHeight = 0.6f;  // world units from the fighter's position to its head

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

  private:
    eng::Handle<Fighter> fighter_;
};

}  // namespace cd::content
