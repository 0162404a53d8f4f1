#pragma once
// The story text of a scene: lines from the localisation table, each fading in and out at its
// time in a band across the bottom of the screen, and the hint that any key skips.
#include <vector>

#include "platform/scene.h"

namespace cd::content {

struct Caption {
    const char* key;       // in the localisation table
    const char* fallback;  // English, until the table is read
    float from, to;        // scene seconds it is shown
    bool title = false;    // large, in the middle of the screen
};

eng::Template CaptionsTemplate(std::vector<Caption> lines);

}  // namespace cd::content
