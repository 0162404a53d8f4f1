#pragma once
// A person's tap on a widget, through the device layer: the finger goes down and up at the
// middle of the widget's rectangle, and the next frame's input phase delivers the click to
// whatever is on top there, as it would for a real finger.
#include "platform/entity.h"

namespace cd {

void TapWidget(const eng::Entity& widget);

}  // namespace cd
