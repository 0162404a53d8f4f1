#pragma once
// A full-screen colour overlay, one per game, kept across scene loads.
#include <functional>

#include "platform/component.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/image.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/runtime.h"

namespace cd {

class ColorScreen : public eng::Component, public eng::Drawable {
  public:
    // The overlay's single pixel; its colour is what covers the screen.
    eng::TextureId screenTexture = 0;
    eng::Color screenColor = eng::Color::White();
    float screenDuration = 0.1f;
    // Alpha factor over normalised time 0..1 for smooth colourings.
    std::function<float(float)> smoothColorCurve = [](float t) { return 1 - t; };

    // The game's one overlay, or null. Kept across loads, so held by the runtime, not a scene.
    static ColorScreen* inst() { return Latest().Get(); }

    void MakeColor(eng::Color c, float duration, bool smooth);
    // Blinks screenColor on and off every frame for `duration` real seconds (runs while paused).
    void FlashForTime(float duration);

    // The colour the overlay shows now (clear when idle).
    eng::Color CurrentColor() const { return pixel_; }
    // Whether a colouring has started, so the overlay is drawn at all.
    bool HasStyle() const { return styled_; }

    void Collect(eng::DrawList& list) const override;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    static eng::Handle<ColorScreen>& Latest() {
        return eng::Runtime::Current().Service<eng::Latest<ColorScreen>>().handle;
    }
    void Upload(eng::Color c);
    eng::Routine Colouring(bool smooth);
    eng::Routine Flash(float duration);

    eng::Color pixel_ = eng::Color::Clear();
    bool styled_ = false;
};

}  // namespace cd
