#pragma once
// A supershot kind as the slots hold it, and the value assets that publish a side's slots.
#include "platform/graphics/image.h"
#include "platform/scene.h"

namespace cd {

// A supershot template: the entity tree a firing copies into the scene (one Supershot and
// one effect component), plus the icon its Supershot shows, so the HUD can show a held
// supershot without building it.
struct SupershotTemplate : eng::Template {
    const eng::Sprite* iconSprite = nullptr;
};

// One slot of one side: a supershot template, or empty. Written by the side's SupershotMan,
// polled by the HUD every frame.
struct SupershotVariable {
    const SupershotTemplate* value = nullptr;

    bool Empty() const { return value == nullptr; }
    const eng::Sprite* Icon() const { return value ? value->iconSprite : nullptr; }
};

}  // namespace cd
