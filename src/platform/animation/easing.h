#pragma once
// Easing of one keyframe segment: maps 0..1 progress to 0..1 (Back overshoots a little, for
// the springy pop of windows and pickups).
namespace eng {

enum class Ease { Linear, Constant, InQuad, OutQuad, InOutQuad, OutBack, OutBounce };

float ApplyEase(Ease ease, float t);

}  // namespace eng
