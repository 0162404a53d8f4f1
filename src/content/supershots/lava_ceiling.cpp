// The lava ceiling supershot: a glowing sheet lowers over the upper middle of the arena. While it
// is still above the view, a blinking strip of chevrons at the top edge says it is coming.
#include "supershots/lava_ceiling.h"

#include <cmath>

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/sounds/sound_library.h"
#include "content/supershots/supershot_kinds.h"
#include "core/arena_view.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"
#include "supershots/lava.h"

namespace cd::content {

namespace {

// Over the middle of the arena: the spawns and the side ledges stay out of it, so the lava
// takes the high middle away rather than the whole sky (over the whole width, the autopilot
// lost nearly half its first story fights to it).
constexpr float kWidth = 9;
constexpr float kHeight = 4;  // the art's height
constexpr float kBlinkHz = 4;
constexpr float kWarningRise = 0.4f;  // the strip marks the line the edge will hang on

// The warning: while the descending lava's edge is still above the view, a blinking strip
// of chevrons marks where it will hang (the view's top is under the HUD's panels).
class LavaWarning : public eng::Component {
  public:
    Lava* lava = nullptr;
    eng::SpriteRenderer* strip = nullptr;

  protected:
    void OnFrame() override {
        age_ += eng::Time::deltaTime;
        const IArenaView* view = IArenaView::Current();
        if (!lava || !strip || !view) return;
        const float top = view->Position().y + view->Height();
        const float edge = lava->entity().Position().y - kHeight / 2;
        entity().SetPosition(
            {lava->entity().Position().x, lava->bottomPos.y - kHeight / 2 + kWarningRise});
        const bool coming = age_ < Lava::kDescentSeconds && edge > top;
        const bool lit = std::fmod(age_ * kBlinkHz, 1.0f) < 0.6f;
        strip->color.a = coming && lit ? 1.0f : 0.0f;
    }

  private:
    float age_ = 0;
};

void BuildLava(eng::Entity& root) {
    auto& rb = root.AddComponent<eng::Rigidbody>();
    rb.bodyType = eng::BodyType::Kinematic;
    rb.gravityScale = 0;
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.size = {kWidth, kHeight};
    box.isTrigger = true;
    auto& sheet = root.AddChild("view").AddComponent<eng::SpriteRenderer>(
        Art::Sprite("lava"), ArenaLayers::kProjectiles, 10);
    sheet.drawMode = eng::SpriteRenderer::DrawMode::Tiled;
    sheet.size = {kWidth, kHeight};
    auto& lava = root.AddComponent<Lava>();
    lava.viewRend = &sheet;

    auto& strip = root.AddChild("warning").AddComponent<eng::SpriteRenderer>(
        Art::Sprite("lava_warning"), ArenaLayers::kEffects, 0);
    strip.drawMode = eng::SpriteRenderer::DrawMode::Tiled;
    strip.size = {kWidth, 0.75f};
    strip.color.a = 0;
    auto& warning = strip.entity().AddComponent<LavaWarning>();
    warning.lava = &lava;
    warning.strip = &strip;
}

const eng::Template& LavaTemplate() {
    static eng::Template t{"Lava", BuildLava};
    return t;
}

// "lava" as the sheet starts down.
const SoundGroupsRegistration kLavaSounds{"LavaSounds"};

const SupershotRegistration kLavaCeiling{{
    .poolPlace = 50,
    .name = "LavaCeilingSupershot",
    .icon = "icon_lava",
    .effect =
        [](eng::Entity& copy) { copy.AddComponent<LavaCeiling>().lavaInst = &LavaTemplate(); },
}};

}  // namespace
}  // namespace cd::content
