#pragma once
// One fighter in the pick window: a locked one is a black silhouette that cannot be chosen.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/links.h"
#include "ui/fighter_card.h"

namespace cd {

class CharSelectItem : public eng::Component {
  public:
    eng::Event<CharSelectItem&> selectedEvent;
    eng::Entity* selectorTr = nullptr;  // the selection marker: active while selected
    FighterCard card;
    eng::UIImage* portraitRend = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("selectorTr", selectorTr);
        links.Need("portraitRend", portraitRend);
    }

    const FighterStats* Stats() const { return card.stats; }
    bool IsSelected() const { return selectorTr && selectorTr->activeSelf(); }

    void ON_CLICK();
    void Select();
    void Unselect();

  protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace cd
