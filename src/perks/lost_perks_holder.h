#pragma once
// A side's perks on the result screen: the ones it had equipped when the match ended, crossed
// out ("loose") 0.4 s after the screen opens when the side lost them. In a story match only
// the person's side can lose perks; a side that had none equipped has nothing crossed out.
#include <array>

#include "core/match_setup.h"
#include "core/side.h"
#include "perks/perk_slot_data.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"

namespace eng {
class Animator;
class UIImage;
}  // namespace eng

namespace cd {

class LostPerksHolder : public eng::Component {
  public:
    static constexpr float kLooseDelay = 0.4f;

    const MatchSetup* matchSetup = nullptr;
    Side side = Side::left;
    std::array<const PerkSlotData*, 3> slots{};  // the side's cache slots
    std::array<eng::UIImage*, 3> icons{};
    eng::Event<>* gameOverOpenedEvent = nullptr;  // the result screen's
    eng::Animator* animator = nullptr;            // its own entity's, fetched on creation
    // Shown only for a side that lost perks, so a winner's row does not read as a loss.
    eng::Entity* contentTr = nullptr;
    void DeclareLinks(eng::Links& links) const override;

    void OnGameOverScreenOpened();
    void ShowLoose();
    void ON_CROSS_GET_DOWN();

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    bool Lost() const;
};

}  // namespace cd
