/*
 * Fills a row of perk icons when the result screen opens and shows it crossed out if the side
 * lost. OnEnable subscribes to the opening; its handler copies icons from the slots, asks Lost(),
 * and delays the animator's trigger, while the sound waits for an animation event bound in
 * OnCreate. The slots are read at that moment, so they must still hold the match's perks.
 */
#include "perks/lost_perks_holder.h"

#include "core/sfx.h"
#include "perks/perk_base.h"
#include "platform/animation/animator.h"
#include "platform/entity.h"
#include "platform/graphics/ui/ui_image.h"

namespace cd {

void LostPerksHolder::DeclareLinks(eng::Links& links) const {
    links.Need("matchSetup", matchSetup);
    links.Need("gameOverOpenedEvent", gameOverOpenedEvent);
    links.Need("animator", animator);
    for (const PerkSlotData* slot : slots) links.Need("slots", slot);
    for (eng::UIImage* icon : icons) links.Need("icons", icon);
}

void LostPerksHolder::OnCreate() {
    // Hidden until the opening event decides, so the row does not show beforehand.
    if (contentTr) contentTr->SetActive(false);
    if (!animator) animator = GetComponent<eng::Animator>();
    if (animator) animator->BindEvent("ON_CROSS_GET_DOWN", [this] { ON_CROSS_GET_DOWN(); });
}

void LostPerksHolder::OnEnable() {
    if (gameOverOpenedEvent) Listen(*gameOverOpenedEvent, [this] { OnGameOverScreenOpened(); });
}

void LostPerksHolder::OnGameOverScreenOpened() {
    bool held = false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i] || !slots[i]->Perk) continue;
        held = true;
        if (icons[i]) icons[i]->sprite = slots[i]->Perk->icon;
    }
    // A side that had nothing equipped lost nothing: no cross, no sound.
    const bool lost = held && Lost();
    // Set both ways, so a row left visible by an earlier loss is hidden again.
    if (contentTr) contentTr->SetActive(lost);
    if (lost) Invoke([this] { ShowLoose(); }, kLooseDelay);
}

bool LostPerksHolder::Lost() const {
    if (!matchSetup) return false;
    switch (matchSetup->mode) {
        // A story boss has no perks: only the person's side can lose any.
        case GameMode::story:
            return side == Side::left && !matchSetup->IsPlayerWon();
        case GameMode::vs:
            // Anything but a win for this side counts as a loss.
            return matchSetup->VsWinner() != side;
        default:
            return false;
    }
}

void LostPerksHolder::ShowLoose() {
    if (animator) animator->SetTrigger("loose");
}

void LostPerksHolder::ON_CROSS_GET_DOWN() {
    Sfx::Play("lose perk");
}

}  // namespace cd
