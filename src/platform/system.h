#pragma once
// What the game asks of the device, free of SDL: the target frame rate, the system language
// and opening a web page. Headless runs (tests, the simulation tool) get safe defaults; the
// SDL backend installs the real ones when it starts.
#include <string>
#include <string_view>

namespace eng {

// Frames per second the main loop paces itself to (30, 60 or 120 in the game; clamped 1..1000).
int TargetFrameRate();
void SetTargetFrameRate(int fps);

// The device's preferred language as an English name ("English", "Russian", "French",
// "Italian", "Spanish", "Japanese", "Korean", "German", "Portuguese", ...); "English" when the
// language is unknown or cannot be read.
std::string SystemLanguage();

// Opens an http:// or https:// address in the browser. Anything else is refused with a warning.
// Returns whether the page was handed to the system.
bool OpenWebPage(std::string_view url);

// Installed by the backend; a null function restores the headless default.
namespace SystemHooks {
using LanguageFn = std::string (*)();
using OpenUrlFn = bool (*)(const std::string& url);
void Install(LanguageFn language, OpenUrlFn openUrl);
// Whether an address may be opened at all (http or https, something after the scheme).
bool IsWebAddress(std::string_view url);
}  // namespace SystemHooks

}  // namespace eng
