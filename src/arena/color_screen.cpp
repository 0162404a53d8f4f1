/*
 * Covers the whole screen with one colour, for flashes and fades. MakeColor and FlashForTime start
 * routines that write each colour through Upload, which keeps the drawn pixel and the texture in
 * step, and Collect turns that pixel into a rectangle over the screen. One instance is kept across
 * loads; another created while it lives destroys itself.
 */
#include "arena/color_screen.h"

#include <cmath>

#include "platform/accessibility.h"
#include "platform/graphics/screen.h"
#include "platform/time.h"

namespace cd {

namespace {
std::uint32_t ToRgba(eng::Color c) {
    // Clamped first, so a channel cannot spill into its neighbour: opaque red packs to 0xFF0000FF.
    auto ch = [](float v) {
        return static_cast<std::uint32_t>(std::lround(eng::Mathf::Clamp01(v) * 255));
    };
    return ch(c.r) << 24 | ch(c.g) << 16 | ch(c.b) << 8 | ch(c.a);
}
}  // namespace

void ColorScreen::OnCreate() {
    if (inst() && inst() != this) {
        entity().Destroy();
        return;
    }
    Latest() = this;
    entity().KeepAcrossLoads();
}

void ColorScreen::OnStart() {
    // A duplicate that OnCreate has sent for destruction must not blank the pixel of the overlay
    // that stays.
    if (inst() != this) return;
    // One pixel texture for the whole process: later instances reuse it.
    screenTexture = eng::Textures::FindByName("ColorScreen");
    eng::Image pixel{1, 1, {ToRgba(eng::Color::Clear())}};
    if (!screenTexture)
        screenTexture = eng::Textures::Register("ColorScreen", pixel);
    else
        eng::Textures::Replace(screenTexture, pixel);
}

void ColorScreen::OnDestroy() {
    // A duplicate going away leaves the handle to the surviving overlay alone.
    if (Latest() == this) Latest().Reset();
}

void ColorScreen::Upload(eng::Color c) {
    pixel_ = c;
    if (screenTexture) eng::Textures::Replace(screenTexture, eng::Image{1, 1, {ToRgba(c)}});
}

void ColorScreen::MakeColor(eng::Color c, float duration, bool smooth) {
    screenColor = c;
    screenDuration = duration;
    // Every colouring the game makes is a flash of the whole screen.
    if (!IsActiveAndEnabled() || eng::Accessibility::ReduceMotion()) return;
    StartRoutine(Colouring(smooth));
}

eng::Routine ColorScreen::Colouring(bool smooth) {
    Upload(screenColor);
    styled_ = true;
    if (!smooth) {
        co_await eng::WaitSeconds{screenDuration};
        Upload(eng::Color::Clear());
        co_return;
    }
    float timer = 0;
    while (timer < screenDuration) {
        float t = eng::Mathf::Clamp01(timer / screenDuration);
        // With the default curve, a colour of alpha 0.8 is down to 0.4 halfway through the
        // duration.
        Upload(screenColor.WithAlpha(screenColor.a * smoothColorCurve(t)));
        co_await eng::NextFrame{};
        timer += eng::Time::deltaTime;
    }
    Upload(eng::Color::Clear());
}

void ColorScreen::FlashForTime(float duration) {
    if (!IsActiveAndEnabled() || eng::Accessibility::ReduceMotion()) return;
    StartRoutine(Flash(duration));
}

eng::Routine ColorScreen::Flash(float duration) {
    float timer = 0;
    eng::Color current = eng::Color::Clear();
    while (timer < duration) {
        // Starting from clear makes the first frame show screenColor, the second clear, and so on.
        current = current == eng::Color::Clear() ? screenColor : eng::Color::Clear();
        Upload(current);
        styled_ = true;
        co_await eng::NextFrame{};
        timer += eng::Time::unscaledDeltaTime;
    }
    Upload(eng::Color::Clear());
}

void ColorScreen::Collect(eng::DrawList& list) const {
    // styled_ stays set after the first colouring, so from then on zero alpha is what keeps an
    // idle overlay out of the list.
    if (!styled_ || pixel_.a <= 0) return;
    eng::DrawCommand c;
    c.kind = eng::DrawCommand::Kind::Rect;
    c.space = eng::Space::Screen;
    c.layer = 1000;  // over every other overlay
    float w = static_cast<float>(eng::Screen::width), h = static_cast<float>(eng::Screen::height);
    c.transform = eng::Affine{w, 0, 0, h, w / 2, h / 2};
    c.color = pixel_;
    list.Add(std::move(c));
}

}  // namespace cd
