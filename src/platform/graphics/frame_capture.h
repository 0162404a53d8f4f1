#pragma once
// Pictures of drawn frames that the game asks for: a runtime service, answered by the display
// once the frame is drawn, through the same checked PNG writer as --screenshot. A run with no
// display draws nothing, so its requests stay unanswered.
#include <string>
#include <vector>

namespace eng {

struct FrameCapture {
    // PNG paths to write the next drawn frame to, in the order asked.
    std::vector<std::string> requested;

    void Request(std::string path) { requested.push_back(std::move(path)); }
};

}  // namespace eng
