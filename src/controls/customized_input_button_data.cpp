/*
 * Keeps one button's layout as nine settings entries, each named by `key` plus its own suffix:
 * four for the current position and size, four for the authored ones, and a flag. The getters read
 * single entries with a fallback, while the writers send theirs in one SetTogether call.
 * RecordFirstLayout has to come before the Customize calls, because they raise the same flag that
 * marks the record as made.
 */
#include "controls/customized_input_button_data.h"

#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace cd {

namespace {

// What the getters return for an entry that was never stored: an unrecorded button reads as 40 by
// 40 at (0, 0).
constexpr float kDefaultPosition = 0;
constexpr float kDefaultSize = 40;

eng::Settings& Store() {
    return eng::Settings::Instance();
}

}  // namespace

// Built from `key` on each call, so a changed `key` switches to another record at once and leaves
// the old entries unread in the store.
std::string CustomizedInputButtonData::isCustomKey() const {
    return key + stored::kLayoutIsCustomSuffix;
}
std::string CustomizedInputButtonData::positionXKey() const {
    return key + stored::kLayoutPositionXSuffix;
}
std::string CustomizedInputButtonData::positionYKey() const {
    return key + stored::kLayoutPositionYSuffix;
}
std::string CustomizedInputButtonData::ogPositionXKey() const {
    return key + stored::kLayoutOgPositionXSuffix;
}
std::string CustomizedInputButtonData::ogPositionYKey() const {
    return key + stored::kLayoutOgPositionYSuffix;
}
std::string CustomizedInputButtonData::sizeXKey() const {
    return key + stored::kLayoutSizeXSuffix;
}
std::string CustomizedInputButtonData::sizeYKey() const {
    return key + stored::kLayoutSizeYSuffix;
}
std::string CustomizedInputButtonData::ogSizeXKey() const {
    return key + stored::kLayoutOgSizeXSuffix;
}
std::string CustomizedInputButtonData::ogSizeYKey() const {
    return key + stored::kLayoutOgSizeYSuffix;
}

// A missing flag reads as 0, so a new button is not custom.
bool CustomizedInputButtonData::IsCustom() const {
    return Store().GetInt(isCustomKey(), 0) == 1;
}

float CustomizedInputButtonData::positionX() const {
    return Store().GetFloat(positionXKey(), kDefaultPosition);
}
float CustomizedInputButtonData::positionY() const {
    return Store().GetFloat(positionYKey(), kDefaultPosition);
}
float CustomizedInputButtonData::ogPositionX() const {
    return Store().GetFloat(ogPositionXKey(), kDefaultPosition);
}
float CustomizedInputButtonData::ogPositionY() const {
    return Store().GetFloat(ogPositionYKey(), kDefaultPosition);
}
float CustomizedInputButtonData::sizeX() const {
    return Store().GetFloat(sizeXKey(), kDefaultSize);
}
float CustomizedInputButtonData::sizeY() const {
    return Store().GetFloat(sizeYKey(), kDefaultSize);
}
float CustomizedInputButtonData::ogSizeX() const {
    return Store().GetFloat(ogSizeXKey(), kDefaultSize);
}
float CustomizedInputButtonData::ogSizeY() const {
    return Store().GetFloat(ogSizeYKey(), kDefaultSize);
}

// Moving to (30, -20) writes 30, -20 and the flag, and leaves the size entries alone. On a button
// with no record yet, the flag would make RecordAuthoredLayoutIfNew skip it, and Reset would then
// fall back to the defaults.
void CustomizedInputButtonData::CustomizePosition(eng::Vec2 p) {
    Store().SetTogether({{positionXKey(), p.x}, {positionYKey(), p.y}, {isCustomKey(), 1}});
}

void CustomizedInputButtonData::CustomizeSize(eng::Vec2 s) {
    Store().SetTogether({{sizeXKey(), s.x}, {sizeYKey(), s.y}, {isCustomKey(), 1}});
}

// Overwrites the authored values without checking the flag; RecordAuthoredLayoutIfNew does that
// check.
void CustomizedInputButtonData::RecordFirstLayout(eng::Vec2 position, eng::Vec2 size) {
    Store().SetTogether({{ogPositionXKey(), position.x},
                         {ogPositionYKey(), position.y},
                         {positionXKey(), position.x},
                         {positionYKey(), position.y},
                         {ogSizeXKey(), size.x},
                         {ogSizeYKey(), size.y},
                         {sizeXKey(), size.x},
                         {sizeYKey(), size.y},
                         {isCustomKey(), 1}});
}

// The flag must stay up: clearing it would let the next RecordAuthoredLayoutIfNew replace the
// authored values with whatever the rect holds then.
void CustomizedInputButtonData::Reset() {
    const eng::Vec2 p = ogPosition(), s = ogSize();
    Store().SetTogether(
        {{positionXKey(), p.x}, {positionYKey(), p.y}, {sizeXKey(), s.x}, {sizeYKey(), s.y}});
}

}  // namespace cd
