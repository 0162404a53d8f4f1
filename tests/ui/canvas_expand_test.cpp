#include <gtest/gtest.h>

#include "platform/graphics/screen.h"
#include "platform/graphics/ui/canvas.h"
#include "support/harness.h"

namespace {

class CanvasExpand : public testing_support::Harness {};

// The whole reference area fits whatever the window's shape, so nothing laid out for it
// overlaps: the canvas is the reference size in one direction and larger in the other.
TEST_F(CanvasExpand, KeepsTheReferenceAreaInsideEveryWindowShape) {
    auto& canvas = scene().CreateEntity("canvas").AddComponent<eng::Canvas>();
    canvas.scaleMode = eng::Canvas::ScaleMode::Expand;
    canvas.referenceResolution = {1280, 720};
    struct Case {
        int w, h;
        eng::Vec2 size;
    };
    for (Case c : {Case{1280, 720, {1280, 720}}, Case{2400, 1080, {1600, 720}},
                   Case{1080, 2340, {1280, 2773.33f}}, Case{640, 360, {1280, 720}}}) {
        eng::Screen::width = c.w;
        eng::Screen::height = c.h;
        EXPECT_NEAR(canvas.Size().x, c.size.x, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.Size().y, c.size.y, 0.5f) << c.w << "x" << c.h;
    }
    eng::Screen::width = 1280;
    eng::Screen::height = 720;
}

}  // namespace
