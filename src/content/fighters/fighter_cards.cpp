/*
 * Turns a roster into menu cards by walking its templates in stored order and joining to each one
 * its stats, portrait and damage. The cards point into the roster, so the roster must outlive
 * them.
 */
#include "content/fighters/fighter_cards.h"

#include <string>

#include "content/art/art.h"
#include "content/fighters/roster.h"
#include "core/projectile.h"
#include "platform/log.h"

namespace cd::content {

FighterCards CardsOf(const FighterRoster& roster) {
    // Every fighter fires the basic shot, which keeps the projectile's own damage.
    const float damage = Projectile().DamageAmount();
    FighterCards out;
    for (const eng::Template* fighter : roster.Storage().fighters) {
        // Not null here, because the template comes from this same roster's storage.
        const FighterDefinition* d = roster.DefinitionOf(fighter);
        const eng::Sprite* portrait = roster.PortraitOf(fighter);
        if (!portrait)
            eng::Log::Error("fighter \"" + fighter->name + "\" has no portrait (\"" +
                            std::string(d->portrait) + "\"); the menus show a plain tile");
        out.push_back({fighter, &d->stats, portrait, damage});
    }
    return out;
}

const FighterCards& RosterCards() {
    // Filled once, so a fighter registered after the first call gets no card.
    static const FighterCards cards = CardsOf(Roster());
    return cards;
}

}  // namespace cd::content
