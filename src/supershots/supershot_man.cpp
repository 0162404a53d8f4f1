/*
 * Manages one side's two slots, current and stashed, in answer to events from that side's fighter
 * and its input. A collected pack draws a random supershot into current and pushes the old one
 * into stashed; using one spawns its template and moves stashed up. Creation and the fighter's
 * death empty both slots.
 */
#include "supershots/supershot_man.h"

#include "core/fighter.h"
#include "core/fighter_input.h"
#include "core/sfx.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "supershots/supershot.h"

namespace cd {

namespace {
// Empties the slot as it reads it, so a supershot being moved is not left in two slots.
const SupershotTemplate* Take(SupershotVariable* slot) {
    if (!slot) return nullptr;
    const SupershotTemplate* held = slot->value;
    slot->value = nullptr;
    return held;
}
void Put(SupershotVariable* slot, const SupershotTemplate* t) {
    if (slot) slot->value = t;
}
}  // namespace

void SupershotMan::OnCreate() {
    ClearSlots();
}

void SupershotMan::OnEnable() {
    Listen(Fighter::fighterCreatedEvent(), [this](Side s, Fighter* f) { onFighterCreated(s, f); });
    Listen(Fighter::fighterDiedEvent(), [this](Side s) { onFighterDied(s); });
}

void SupershotMan::OnDestroy() {
    for (auto& sub : fighterSubs_) sub.Reset();
    fighterSubs_.clear();
}

void SupershotMan::ClearSlots() {
    Put(current, nullptr);
    Put(stashed, nullptr);
}

void SupershotMan::onFighterCreated(Side s, Fighter* f) {
    if (s != side || !f) return;
    fighter = f;
    // Subscriptions of fighters that are gone have ended with their events.
    std::erase_if(fighterSubs_, [](const eng::Subscription& sub) { return !sub.Active(); });
    fighterSubs_.push_back(
        f->collectedCratesEvent.Subscribe([this](Side c) { onFighterCollectedCrates(c); }));
    if (auto* input = f->entity().GetComponent<IFighterInput>()) {
        fighterSubs_.push_back(input->useSupershotEvent.Subscribe([this] { UseSupershot(); }));
        fighterSubs_.push_back(input->switchSupershotEvent.Subscribe([this] { SwitchSlots(); }));
    }
}

void SupershotMan::onFighterDied(Side s) {
    if (s == side) ClearSlots();
}

void SupershotMan::onFighterCollectedCrates(Side) {
    if (!current || !stashed) return;
    if (!stashed->Empty()) return;  // both full: the pack is wasted
    if (!supershotStorage || supershotStorage->supershots.empty()) return;
    const auto& pool = supershotStorage->supershots;
    const int index = eng::Random::Range(0, static_cast<int>(pool.size()));
    // The old supershot is saved before current is overwritten: holding A and drawing B gives
    // current B, stashed A. If both were empty, stashed stays empty.
    stashed->value = current->value;
    current->value = pool[static_cast<std::size_t>(index)];
    receivedSupershotEvent().Raise(side);
}

void SupershotMan::UseSupershot() {
    if (!current || current->Empty()) return;
    const SupershotTemplate* t = current->value;
    eng::Entity& copy = scene().Instantiate(*t, {0, 0});
    // The effect starts inside this call, while current still holds the supershot; the slots move
    // up only afterwards.
    if (auto* supershot = copy.GetComponent<Supershot>()) supershot->Use(fighter.Get());
    Sfx::Play("use supershot");
    // With nothing stashed, Take gives null and current ends up empty.
    Put(current, Take(stashed));
}

void SupershotMan::SwitchSlots() {
    // An empty stash is refused, so a switch cannot leave current empty.
    if (!current || !stashed || stashed->Empty()) return;
    std::swap(current->value, stashed->value);
    Sfx::Play("switch supershot");
}

}  // namespace cd
