#pragma once
// A full-screen anti-aliasing pass on the camera that carries it. It runs only where the
// renderer can run its shader; anywhere else it says so once in the log and turns itself off.
#include <memory>

#include "platform/component.h"
#include "platform/graphics/post_process.h"

namespace cd {

class FXAA : public eng::Component {
  public:
    static constexpr const char* kNotSupported = "FXAA is not supported on this device.";

    const eng::PostShader* shader = nullptr;
    std::unique_ptr<eng::PostMaterial> mat;

  protected:
    void OnStart() override;
    // After every other frame work, as the frame is about to be drawn.
    void OnLateFrame() override;
};

}  // namespace cd
