#pragma once
// The side's jump and shoot buttons: their InputButton's presses become global, side-tagged
// commands that the sides' input sources pick up.
#include <vector>

#include "core/side.h"
#include "input/input_button.h"
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

// What both buttons share: a side, and the InputButton of the same entity they relay.
class SideButton : public eng::Component {
public:
    Side side = Side::left;
    InputButton* inputButton = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void Relay(InputButton& button) = 0;
    std::vector<eng::Subscription> relays_;
};

class JumpButton : public SideButton {
public:
    static inline eng::Event<Side> downEvent;
    static inline eng::Event<Side> upEvent;

protected:
    void Relay(InputButton& button) override;
};

class ShootButton : public SideButton {
public:
    static inline eng::Event<Side> downEvent;

protected:
    void Relay(InputButton& button) override;
};

}  // namespace cd
