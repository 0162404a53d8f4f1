#pragma once
// The adverts of the game: the entity that starts the advertising service once per process
// (the desktop's local service, whose rewarded "video" is the card below), and that card.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& AdvertCardTemplate();
// Adds the adverts' entity unless an earlier scene's is alive.
void AddAdverts(eng::Scene& s);

}  // namespace cd::content
