#pragma once
// Frames with the input phase installed and fresh devices, as the game loop runs them.
#include "platform/input/devices.h"
#include "platform/input/input.h"
#include "support/harness.h"

class InputTest : public testing_support::Harness {
  protected:
    InputTest() { eng::Input::InstallInto(runtime()); }
};
