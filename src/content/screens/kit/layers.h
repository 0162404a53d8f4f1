#pragma once
// Where the screens draw, back to front. Canvases sort by their order; the screen-space
// overlays that are not canvases draw on sorting layers of their own among them.
namespace cd::Kit {

namespace CanvasOrder {
inline constexpr int kTouchControls = 5;  // under the HUD, so the supershot buttons stay on top
inline constexpr int kHud = 10;
inline constexpr int kResult = 20;  // over the HUD and the touch controls
inline constexpr int kMenu = 10;    // the title and the set-up screens
inline constexpr int kWindow = 30;  // windows opened over a screen: the pick, settings, pause
inline constexpr int kWindowOnWindow = 35;  // opened from a window: the controls
inline constexpr int kSetupControls = 40;   // the controls set-up, over the settings window
}  // namespace CanvasOrder

namespace ScreenLayer {
inline constexpr int kSideFlash = 0;  // over the arena, under every canvas
}  // namespace ScreenLayer

}  // namespace cd::Kit
