#pragma once
// The side's jump and shoot buttons: their InputButton's presses become global, side-tagged
// commands that the sides' input sources pick up.
#include "core/side.h"
#include "input/input_button.h"
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class JumpButton : public eng::Component {
public:
    static inline eng::Event<Side> downEvent;
    static inline eng::Event<Side> upEvent;

    Side side = Side::left;
    InputButton* inputButton = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    eng::Subscription down_, up_;
};

class ShootButton : public eng::Component {
public:
    static inline eng::Event<Side> downEvent;

    Side side = Side::left;
    InputButton* inputButton = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    eng::Subscription down_;
};

}  // namespace cd
