#pragma once
// The settings' touch buttons choice: each press steps automatic, always, never, and the
// caption names the current one in the player's language.
#include "localisation/text_localiser_ui.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class TouchButtonsModeBtn : public eng::Component {
  public:
    TextLocaliserUI* modeText = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("modeText", modeText); }

    void ON_CLICK();

  protected:
    void OnEnable() override;
    void OnStart() override { ShowMode(); }

  private:
    void ShowMode();
};

}  // namespace cd
