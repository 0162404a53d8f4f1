/*
 * Passes the path to the frame capture service; no drawing or writing happens here.
 */
#include "arena/screenshot_maker.h"

#include "platform/graphics/frame_capture.h"
#include "platform/runtime.h"

namespace cd {

void ScreenshotMaker::Take(std::string path) {
    eng::Runtime::Current().Service<eng::FrameCapture>().Request(std::move(path));
}

}  // namespace cd
