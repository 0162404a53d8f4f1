#pragma once
// The controls set-up screen: hidden from its first frame, shown by any of its open buttons
// (the settings window's, the versus set-up's) and hidden by its exit button, Escape or the
// pad's east button. The handles store every change as it is made, so leaving needs no save.
#include <vector>

#include "platform/component.h"
#include "platform/entity.h"
#include "platform/event.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"

namespace cd {

class SetupControlsScreen : public eng::Component, public eng::ICancelHandler {
  public:
    eng::Entity* contentTr = nullptr;
    std::vector<eng::Event<>*> enterClickEvents;  // the open buttons' clicks
    eng::Event<>* exitClickEvent = nullptr;
    eng::UIFocusable* exitFocus = nullptr;  // optional: where the keys and the pad start
    void DeclareLinks(eng::Links& links) const override {
        links.Need("contentTr", contentTr);
        links.Need("enterClickEvents", enterClickEvents);
        links.Need("exitClickEvent", exitClickEvent);
    }

    void OnCancel() override { makeOff(); }
    bool WantsCancel() const override { return contentTr && contentTr->activeSelf(); }

  protected:
    void OnStart() override { makeOff(); }
    void OnEnable() override;

  private:
    void makeOn();
    void makeOff();
};

}  // namespace cd
