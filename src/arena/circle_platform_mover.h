#pragma once
// Moves a platform around a circle in 24 straight steps of 15 degrees. Other components may
// start it and stop it; stopping sends it back to where it began.
#include "arena/moving_platform.h"
#include "platform/entity.h"

namespace cd {

class CirclePlatformMover : public MovingPlatform {
  public:
    static constexpr int steps = 24;
    static constexpr float incDegree = 15;

    eng::Entity* centerTr = nullptr;  // read afresh for every step: a moving centre is followed
    float startingDegree = 0;         // the angle of step 0, from +x towards +y
    float radius = 1;
    float direction = 1;  // only the sign: 0 or more anticlockwise, below 0 clockwise
    bool autostart = false;
    eng::Vec2 originalPosition;  // the point of step 0

    // The point of step `step` on the circle around the centre as it is now.
    eng::Vec2 CirclePoint(int step) const;
    // Starts the loop from step 0, whether or not the fighters are there.
    void BeginMoving() { BeginLoop(); }
    // Stops the loop and sends the platform straight back to originalPosition.
    void CancelMoving();

  protected:
    void OnCreate() override;
    bool StartsByItself() const override { return autostart; }
    void BeginLoop() override;
    eng::Vec2 NextTarget() override;

  private:
    int step_ = 0;
};

}  // namespace cd
