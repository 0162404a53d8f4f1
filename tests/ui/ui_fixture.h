#pragma once
// A canvas in an empty scene, the input phase installed, and a window size per test.
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/input/devices.h"
#include "platform/input/input.h"
#include "support/harness.h"

class UITest : public testing_support::Harness {
  protected:
    UITest() {
        eng::Input::InstallInto(runtime());
        canvasEntity = &scene().CreateEntity("Canvas");
        canvas = &canvasEntity->AddComponent<eng::Canvas>();
    }

    // A widget with an image, anchored at `anchor` of its parent, `size` units big.
    eng::Entity& Widget(const char* name, eng::Vec2 anchor, eng::Vec2 size,
                        eng::Entity* parent = nullptr, eng::Vec2 offset = {}) {
        eng::Entity& e = scene().CreateEntity(name, parent ? parent : canvasEntity);
        auto& r = e.AddComponent<eng::UIRect>();
        r.anchorMin = r.anchorMax = anchor;
        r.sizeDelta = size;
        r.anchoredPosition = offset;
        e.AddComponent<eng::UIImage>();
        return e;
    }
    eng::UIButton& Button(const char* name, eng::Vec2 anchor, eng::Vec2 size,
                          eng::Entity* parent = nullptr) {
        return Widget(name, anchor, size, parent).AddComponent<eng::UIButton>();
    }
    // Window pixels (y down) of a point given in canvas units (y up).
    eng::Vec2 Px(eng::Vec2 canvasUnits) const {
        return canvas->RootNode().toScreen.Point(canvasUnits);
    }
    void Tap(eng::FingerId f, eng::Vec2 px) {
        eng::Devices::PointerDown(f, px);
        eng::Devices::PointerUp(f, px);
        Step();
    }

    eng::Entity* canvasEntity = nullptr;
    eng::Canvas* canvas = nullptr;
};
