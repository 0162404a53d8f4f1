#pragma once
// The two one-time hints: how to change the controls (in versus), and that a gamepad works
// (when one is connected). Each is decided once, on its scene's first frame, and never shows
// again once closed.
#include <string>

#include "core/match_setup.h"
#include "platform/component.h"
#include "platform/entity.h"
#include "platform/event.h"
#include "platform/links.h"

namespace cd {

// A hint panel remembered as closed in the stored settings under its own key.
class OneTimeHint : public eng::Component {
  public:
    eng::Entity* contentTr = nullptr;
    eng::Event<>* closeClickEvent = nullptr;  // the panel's close button
    void DeclareLinks(eng::Links& links) const override {
        links.Need("contentTr", contentTr);
        links.Need("closeClickEvent", closeClickEvent);
    }

    bool IsPassed() const;
    void SetPassed(bool passed);
    void TurnOn() {
        if (contentTr) contentTr->SetActive(true);
    }
    void TurnOff() {
        if (contentTr) contentTr->SetActive(false);
    }
    void ON_CLOSE() {
        SetPassed(true);
        TurnOff();
    }

    virtual std::string passedKey() const = 0;

  protected:
    void OnEnable() override {
        if (closeClickEvent) Listen(*closeClickEvent, [this] { ON_CLOSE(); });
    }
};

class ChangeControlsTutorial : public OneTimeHint {
  public:
    MatchSetup* matchSetup = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        OneTimeHint::DeclareLinks(links);
        links.Need("matchSetup", matchSetup);
    }
    std::string passedKey() const override;

  protected:
    void OnEnable() override;
    void OnStart() override;
};

class GamepadTutorial : public OneTimeHint {
  public:
    std::string passedKey() const override;

  protected:
    void OnStart() override;
};

}  // namespace cd
