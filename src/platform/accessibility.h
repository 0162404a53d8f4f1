#pragma once
// The player's accessibility choices, kept in the stored settings and read where they act:
// reduced motion at the sources of shakes, flashes and particles; the text size where labels
// are drawn. Read at each use, so a change in the settings window takes effect at once.
namespace eng::Accessibility {

// No camera shake, no full-screen flashes, fewer and slower particles.
bool ReduceMotion();
void SetReduceMotion(bool on);

// 0, 1 or 2: text at 100, 125 or 150 %; a stored value out of range reads as the nearest.
inline constexpr int kTextSizes = 3;
int TextSize();
void SetTextSize(int size);
float TextScale();

}  // namespace eng::Accessibility
