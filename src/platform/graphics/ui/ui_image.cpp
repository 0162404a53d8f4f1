#include "platform/graphics/ui/ui_image.h"

namespace eng {
namespace {
using ui::Scale;
using ui::Translate;

// Maps the unit square [-0.5, 0.5]^2 onto a rectangle.
Affine UnitSquareTo(const Rect& r) {
    return Translate(r.Center()) * Scale({r.w, r.h});
}

// Maps sprite-local units onto a rectangle, stretching the picture to fill it.
Affine SpriteTo(const Sprite& s, const Rect& r) {
    Vec2 size = s.Size();
    if (size.x <= 0 || size.y <= 0) return UnitSquareTo(r);
    return Translate({r.x + s.pivot.x * r.w, r.y + s.pivot.y * r.h}) *
           Scale({r.w / size.x, r.h / size.y});
}
}  // namespace

void UIImage::Emit(DrawList& list, const UINode& node, int layer, float alpha) const {
    DrawCommand c;
    c.space = Space::Screen;
    c.layer = layer;
    c.color = FinalColor(Color::White(), alpha);
    if (c.color.a <= 0) return;
    Rect r = node.rect;
    const Sprite* s = ActiveSprite();
    float amount = Mathf::Clamp01(fillAmount);

    if (type == Type::Filled) {
        if (amount <= 0) return;
        if (!s && fillMethod != DrawCommand::FillMethod::Radial360) {
            // A plain bar is just a shorter rectangle.
            if (fillMethod == DrawCommand::FillMethod::Horizontal)
                r.w *= amount;
            else
                r.h *= amount;
            c.kind = DrawCommand::Kind::Rect;
            c.transform = node.toScreen * UnitSquareTo(r);
        } else {
            c.kind = DrawCommand::Kind::Fill;
            c.sprite = s;
            c.fillMethod = fillMethod;
            c.fillAmount = amount;
            c.transform = node.toScreen * (s ? SpriteTo(*s, r) : UnitSquareTo(r));
        }
        list.Add(std::move(c));
        return;
    }
    if (!s) {
        c.kind = DrawCommand::Kind::Rect;
        c.transform = node.toScreen * UnitSquareTo(r);
    } else if (type == Type::Sliced && s->Sliceable()) {
        // One sprite pixel = pixelsPerUnitMultiplier canvas units, so borders keep their size
        // however large the rectangle is; the drawn size is the rectangle in sprite units.
        float unit = s->pixelsPerUnit * std::max(pixelsPerUnitMultiplier, 1e-4f);
        c.kind = DrawCommand::Kind::Sprite;
        c.sprite = s;
        c.mode = DrawCommand::Mode::Sliced;
        c.drawSize = {r.w / unit, r.h / unit};
        c.transform = node.toScreen * Translate({r.x + s->pivot.x * r.w, r.y + s->pivot.y * r.h}) *
                      Scale({unit, unit});
    } else {
        c.kind = DrawCommand::Kind::Sprite;
        c.sprite = s;
        c.transform = node.toScreen * SpriteTo(*s, r);
    }
    list.Add(std::move(c));
}

}  // namespace eng
