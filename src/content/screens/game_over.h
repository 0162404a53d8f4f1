#pragma once
// The result screens: for versus each side's fighter and score, for story the outcome and the
// fighter a victory unlocked; both with the coins won, play again and the main menu.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& VsGameOverTemplate();
const eng::Template& StoryGameOverTemplate();

}  // namespace cd::content
