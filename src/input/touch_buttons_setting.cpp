/*
 * Reads, writes and cycles the player's choice, kept as an integer in the platform settings with
 * no state here.
 */
#include "input/touch_buttons_setting.h"

#include "platform/settings.h"

namespace cd::TouchButtonsSetting {

TouchButtonsMode Get() {
    // Known numbers are compared rather than cast, so a stored 7 or -1 gives automatic, as does an
    // absent value through the default 0.
    const int stored = eng::Settings::Instance().GetInt(key, 0);
    return stored == 1   ? TouchButtonsMode::always
           : stored == 2 ? TouchButtonsMode::never
                         : TouchButtonsMode::automatic;
}

void Set(TouchButtonsMode mode) {
    // The enum's numbers are the stored format, and Get tests for the same 1 and 2, so renumbering
    // would change the meaning of saved choices.
    eng::Settings::Instance().SetInt(key, static_cast<int>(mode));
}

TouchButtonsMode Next(TouchButtonsMode mode) {
    switch (mode) {
        case TouchButtonsMode::automatic:
            return TouchButtonsMode::always;
        case TouchButtonsMode::always:
            return TouchButtonsMode::never;
        case TouchButtonsMode::never:
            break;
    }
    return TouchButtonsMode::automatic;
}

}  // namespace cd::TouchButtonsSetting
