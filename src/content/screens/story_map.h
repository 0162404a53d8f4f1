#pragma once
// The story set-up screen's own pieces: the map of the story's levels with the you-are-here
// pointer, and the boss card with its level switches.
#include "platform/entity.h"

namespace cd::content {

// Returns the pointer: the you-are-here marker, hidden once the story is beaten.
eng::Entity& StoryMap(eng::Entity& content);

struct BossCard {
    eng::Entity* previous;  // the level switches, shown once the story is beaten
    eng::Entity* next;
};
BossCard StoryBossCard(eng::Entity& content);

}  // namespace cd::content
