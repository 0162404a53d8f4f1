/*
 * Builds the material once at start and draws with it late in each frame, after handing it the
 * current pixel size. Without a material or a blit function the component disables itself.
 */
#include "arena/fxaa.h"

#include "platform/graphics/screen.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace cd {

void FXAA::OnStart() {
    const eng::PostProcessing& post = eng::Runtime::Current().Service<eng::PostProcessing>();
    if (shader && !mat && post.makeMaterial) mat = post.makeMaterial(*shader);
    if (!mat || !post.blit) {
        eng::Log::Info(kNotSupported);
        SetEnabled(false);
    }
}

void FXAA::OnLateFrame() {
    const eng::PostProcessing& post = eng::Runtime::Current().Service<eng::PostProcessing>();
    if (!mat || !post.blit) return;
    const float w = static_cast<float>(eng::Screen::width);
    const float h = static_cast<float>(eng::Screen::height);
    // Read anew each frame, so a resize is picked up: at 1920 wide, x is 1/1920.
    mat->SetVector("_rcpFrame", {1 / w, 1 / h, 0, 0});
    mat->SetVector("_rcpFrameOpt", {2 / w, 2 / h, 0.5f / w, 0.5f / h});
    post.blit(*mat);
}

}  // namespace cd
