#pragma once
// A Cam wired as an arena's camera is: the drawing camera on its entity, the shadow camera and
// the shadow quad as its children. Tests of the follow, the shake and the crates start here.
#include "arena/cam.h"
#include "platform/entity.h"
#include "platform/graphics/camera.h"

namespace cd::testing {

inline Cam& AddWiredCam(eng::Entity& e) {
    auto& view = e.AddComponent<eng::Camera>();
    auto& cam = e.AddComponent<Cam>();
    cam.cam = &view;
    cam.shadowCamera = &e.AddChild("ShadowCamera").AddComponent<eng::Camera>();
    cam.shadowRendQuad = &e.AddChild("ShadowQuad");
    return cam;
}

}  // namespace cd::testing
