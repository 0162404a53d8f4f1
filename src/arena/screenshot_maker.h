#pragma once
// Takes a picture of the game as drawn: the display writes the next frame it draws to the
// path, through the same checked PNG writer as --screenshot, and logs what it wrote or why it
// could not.
#include <string>

#include "platform/component.h"

namespace cd {

class ScreenshotMaker : public eng::Component {
  public:
    void Take(std::string path);
};

}  // namespace cd
