#pragma once
// Shows or hides a match's touch buttons as the player's setting says. Automatic follows what
// the player plays with, as desktop versions of phone games do: shown on a device with a
// touch screen and after a touch or click on the arena, hidden after any key or pad press, so a
// keyboard player's arena floor stays clear. Hiding turns the buttons' canvas off: nothing
// draws or takes a touch, while the components under it keep following the match; the keys
// of the hidden buttons show instead. The keys' caps on the HUD stay either way.
#include "platform/component.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/links.h"

namespace cd {

class TouchButtonsVisibility : public eng::Component {
  public:
    eng::Canvas* canvas = nullptr;      // the touch buttons' own
    eng::Canvas* keysCanvas = nullptr;  // optional: their keys, shown while they are hidden
    void DeclareLinks(eng::Links& links) const override { links.Need("canvas", canvas); }

    bool IsShown() const { return canvas && canvas->enabled(); }

  protected:
    void OnEnable() override;

  private:
    void Show(bool shown);
};

}  // namespace cd
