#include "arena/cam.h"

#include <algorithm>

#include "platform/accessibility.h"
#include "platform/entity.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

float Cam::HalfHeightAt(float aspect) const {
    return std::max(orthographicSize, minHalfWidth / aspect);
}

float Cam::MatchAspect() {
    return std::min(eng::Screen::Aspect(), kWidestMatchAspect);
}

float Cam::Height() const {
    return HalfHeightAt(MatchAspect());
}

float Cam::Width() const {
    return Height() * MatchAspect();
}

float Cam::ScreenHeight() const {
    return HalfHeightAt(eng::Screen::Aspect());
}

float Cam::ScreenWidth() const {
    return ScreenHeight() * eng::Screen::Aspect();
}

float Cam::BottomPos() const {
    return Position().y - Height();
}

float Cam::TopPos() const {
    return Position().y + Height();
}

eng::Vec2 Cam::Position() const {
    // Put somewhere by someone else since its last frame: the match's view is there too.
    const eng::Vec2 drawn = entity().Position();
    return drawn == drawn_ ? matchPos_ : drawn;
}

eng::Vec2 Cam::getWorldPoint(eng::Vec2 screenPoint) const {
    float w = static_cast<float>(eng::Screen::width);
    float h = static_cast<float>(eng::Screen::height);
    if (w <= 0 || h <= 0) return Position();
    eng::Vec2 p = entity().Position();
    return {p.x + (screenPoint.x / w * 2 - 1) * ScreenWidth(),
            p.y + (1 - screenPoint.y / h * 2) * ScreenHeight()};
}

bool Cam::IsBeyondView(eng::Vec2 p, float margin) const {
    eng::Vec2 c = Position();
    return p.y > c.y + Height() + margin || p.y < c.y - Height() - margin ||
           p.x > c.x + Width() + margin || p.x < c.x - Width() - margin;
}

void Cam::OnCreate() {
    eng::SceneService<eng::Latest<Cam>>().handle = this;
    MakeCurrent(this);
    shadowTextureWidth = ShadowSize(eng::Screen::width);
    shadowTextureHeight = ShadowSize(eng::Screen::height);
    if (!cam) cam = GetComponent<eng::Camera>();
    SyncView();
    canMove = true;
    smoothTime = defSmoothTime;
}

void Cam::SyncView() {
    if (cam) cam->orthographicSize = ScreenHeight();
    if (shadowCamera) shadowCamera->orthographicSize = ScreenHeight();
    if (shadowRendQuad) shadowRendQuad->localScale = {2 * ScreenWidth(), 2 * ScreenHeight()};
}

void Cam::OnDestroy() {
    if (eng::Handle<Cam>& latest = eng::SceneService<eng::Latest<Cam>>().handle; latest == this)
        latest.Reset();
    ReleaseCurrent(this);
}

void Cam::OnLateFrame() {
    // Every frame, so a new height or a resized window shows at once.
    SyncView();
    if (!canMove) return;
    eng::Entity& e = entity();
    eng::Vec2 here = e.Position();
    if (here != drawn_)
        matchPos_ = here;  // put somewhere by someone else: the match goes there too
    eng::Vec2 target = here;
    eng::Vec2 matchTarget = matchPos_;
    if (isMovable && camPos) {
        if (horzFollow) target.x = matchTarget.x = camPos->value.x;
        if (vertFollow) target.y = matchTarget.y = camPos->value.y;
    }
    eng::Vec2 v = velocity.xy();
    eng::Vec2 next = eng::Mathf::SmoothDamp(here, target, v, smoothTime, eng::Time::deltaTime);
    velocity = {v, 0};
    matchPos_ = eng::Mathf::SmoothDamp(matchPos_, matchTarget, matchVelocity_, smoothTime,
                                       eng::Time::deltaTime);
    if (shaking) {
        // Added after the smoothing, so the next frame smooths on from the shaken spot. Drawn
        // from a random source of its own: a shake skipped for reduced motion changes nothing
        // in the match.
        if (shakeDir == eng::Vec3{}) {
            next += InsideUnitCircle(shakeRandom_) * shakeForce;
        } else {
            float u = shakeRandom_.Range(0.0f, 1.0f);
            next += shakeDir.xy() * ((u - 0.5f) * shakeForce);
        }
    }
    drawn_ = next;
    e.SetPosition(next);
}

eng::Vec2 Cam::InsideUnitCircle(eng::Random::Stream& random) {
    for (;;) {
        const eng::Vec2 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

void Cam::Shake(float force, float duration, eng::Vec3 dir) {
    // A running shake is never interrupted, whether the new one is weaker or stronger.
    if (shaking || force == 0 || eng::Accessibility::ReduceMotion()) return;
    if (!IsActiveAndEnabled()) return;
    shakeDir = dir;
    shakeForce = force;
    savedShakePos = {entity().Position(), entity().localZ};
    shaking = true;
    StartRoutine(ShakeRoutine(duration));
}

eng::Routine Cam::ShakeRoutine(float duration) {
    co_await eng::WaitSeconds{duration};
    shaking = false;
    drawn_ = savedShakePos.xy();
    entity().SetPosition(drawn_);
}

}  // namespace cd
