#pragma once
// An animated window: its own canvas, a "Content" child that pops in (a quick grow and fade)
// on "open" and shrinks away on "close", and the AnimatedUIScreen that drives it.
//   eng::Entity& content = Kit::Window(root, Kit::CanvasOrder::kWindow);
//   screen.contentTr = &content;  screen.animationScreen = root.GetComponent<AnimatedUIScreen>();
#include "platform/entity.h"

namespace cd::Kit {

// Returns the content entity, which fills the screen; lay the window's panel out inside it.
eng::Entity& Window(eng::Entity& root, int order);

}  // namespace cd::Kit
