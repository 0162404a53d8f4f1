#pragma once
// One on-screen button's layout in the stored settings: where the player has put it and how
// large, and where and how large it was authored, to go back to. Shared by the button in the
// match and its handle on the controls set-up screen, so an edit on one shows on the other.
// Every read goes to the store. Values are kept as stored; whoever lays a button out keeps it
// reachable (button_layout.h).
#include <string>

#include "platform/math.h"

namespace cd {

struct CustomizedInputButtonData {
    // The prefix of every stored key of this button; two assets with one key share a layout.
    std::string key = "FILL IT IN!";

    std::string isCustomKey() const;
    std::string positionXKey() const;
    std::string positionYKey() const;
    std::string ogPositionXKey() const;
    std::string ogPositionYKey() const;
    std::string sizeXKey() const;
    std::string sizeYKey() const;
    std::string ogSizeXKey() const;
    std::string ogSizeYKey() const;

    // True once a layout has been stored for the button.
    bool IsCustom() const;

    float positionX() const;
    float positionY() const;
    float ogPositionX() const;
    float ogPositionY() const;
    float sizeX() const;
    float sizeY() const;
    float ogSizeX() const;
    float ogSizeY() const;

    eng::Vec2 position() const { return {positionX(), positionY()}; }
    eng::Vec2 ogPosition() const { return {ogPositionX(), ogPositionY()}; }
    eng::Vec2 size() const { return {sizeX(), sizeY()}; }
    eng::Vec2 ogSize() const { return {ogSizeX(), ogSizeY()}; }

    // The current position or size, stored together with the flag.
    void CustomizePosition(eng::Vec2 p);
    void CustomizeSize(eng::Vec2 s);
    // The authored layout, as the authored and the current one with the flag: the whole record
    // in one write, so a game killed meanwhile keeps all of it or none (and records it again
    // on its next start).
    void RecordFirstLayout(eng::Vec2 position, eng::Vec2 size);
    // The authored layout copied into the current one; the flag stays.
    void Reset();
};

}  // namespace cd
