// The SDL-free half of platform/system.h: the frame-rate setting and the hooks the backend
// fills in, so game code calling them links and runs headless.
#include <algorithm>

#include "platform/log.h"
#include "platform/system.h"

namespace eng {
namespace {
int targetFps = 60;
SystemHooks::LanguageFn languageHook = nullptr;
SystemHooks::OpenUrlFn openUrlHook = nullptr;
}  // namespace

int TargetFrameRate() {
    return targetFps;
}
void SetTargetFrameRate(int fps) {
    targetFps = std::clamp(fps, 1, 1000);
}

std::string SystemLanguage() {
    return languageHook ? languageHook() : "English";
}

bool OpenWebPage(std::string_view url) {
    if (!SystemHooks::IsWebAddress(url)) {
        Log::Warning("refusing to open \"" + std::string(url) + "\": only http and https pages");
        return false;
    }
    if (!openUrlHook) {
        Log::Info("no browser in this run; not opening " + std::string(url));
        return false;
    }
    return openUrlHook(std::string(url));
}

namespace SystemHooks {
void Install(LanguageFn language, OpenUrlFn openUrl) {
    languageHook = language;
    openUrlHook = openUrl;
}

bool IsWebAddress(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.size() <= scheme.size()) continue;
        bool same = std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
            return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
        });
        // Control characters or spaces in an address are a sign of a forged argument.
        if (same && std::none_of(url.begin(), url.end(),
                                 [](char ch) { return static_cast<unsigned char>(ch) <= ' '; }))
            return true;
    }
    return false;
}
}  // namespace SystemHooks

}  // namespace eng
