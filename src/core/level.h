#pragma once
// The root of every arena template: its two spawn points. The arena announces itself on its
// first frame, which lets the players spawn.
#include "core/match_context.h"
#include "core/side.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/math.h"

namespace cd {

class Level : public eng::Component {
  public:
    eng::Entity* leftSpawnPosTr = nullptr;
    eng::Entity* rightSpawnPosTr = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("leftSpawnPosTr", leftSpawnPosTr);
        links.Need("rightSpawnPosTr", rightSpawnPosTr);
    }

    // The arena most recently created in this scene, or null.
    static Level* instance() { return MatchContext::Current().level.Get(); }
    static eng::Event<>& levelCreatedEvent() { return MatchContext::Current().levelCreatedEvent; }

    // The origin for a side without a spawn point.
    eng::Vec2 GetSpawnPos(Side side) const;

  protected:
    void OnCreate() override { MatchContext::Current().level = this; }
    void OnStart() override { levelCreatedEvent().Raise(); }
};

}  // namespace cd
