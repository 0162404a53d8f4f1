#pragma once
// The save-me window of a story match: the countdown bar, the advert and the pay-with-coins
// button, and "no thanks".
#include "platform/scene.h"

namespace cd::content {

const eng::Template& SaveMeTemplate();

}  // namespace cd::content
