#include "platform/sdl/sdl_gl_probe.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace eng::sdl::GlProbe {
namespace {

// What decides which GL driver a window gets: the video driver and display, the variables
// that steer Mesa and the GL vendor libraries, and the GPU device nodes (a GPU added or its
// driver loaded shows there).
std::string Setting() {
    std::string s;
    auto add = [&s](const char* part) {
        s += part ? part : "";
        s += '\n';
    };
    add(SDL_GetCurrentVideoDriver());
    add(SDL_GetNumVideoDisplays() > 0 ? SDL_GetDisplayName(0) : nullptr);
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
          "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME",
          "__EGL_VENDOR_LIBRARY_FILENAMES", "SDL_VIDEODRIVER"})
        add(std::getenv(name));
    std::vector<std::string> nodes;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        nodes.push_back(e.path().filename().string());
    for (const auto& e : std::filesystem::directory_iterator("/dev", ec))
        if (e.path().filename().string().starts_with("nvidia"))
            nodes.push_back(e.path().filename().string());
    std::sort(nodes.begin(), nodes.end());
    for (const std::string& n : nodes) add(n.c_str());
    return s;
}

int Digest(const std::string& s) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

}  // namespace

std::optional<bool> Remembered() {
    const Settings& settings = Settings::Instance();
    if (!settings.HasKey(stored::kGlProbeSetting) ||
        settings.GetInt(stored::kGlProbeSetting) != Digest(Setting()))
        return std::nullopt;
    return settings.GetInt(stored::kGlOnCpu) == 1;
}

void Remember(bool glOnCpu) {
    Settings& settings = Settings::Instance();
    settings.SetInt(stored::kGlProbeSetting, Digest(Setting()));
    settings.SetInt(stored::kGlOnCpu, glOnCpu ? 1 : 0);
}

}  // namespace eng::sdl::GlProbe
