#pragma once
// The state that lives for the whole process, and why it must. Everything else a game shares
// is owned by a scene or a runtime (see services.h) and dies with it; what is listed here
// outlives both, so the test harness puts every item back between tests (ResetAll).
//
// The engine's items (reset by ResetAll itself):
// - the stored settings (Settings::Instance): the player's one saved state, one file per user.
// - the random source (Random): one seedable source, so a seeded run plays the same again;
//   reseeded with the tests' seed.
// - the devices (Devices, and their key, pad and pointer events): the keyboard, pads and
//   fingers are the machine's, not a scene's; their events end with their subscribers.
// - the clocks (Time): read by every component as statics; a new runtime restarts them too.
// - the screen (Screen): the window's size and pixel density, one window per process.
// - the log (Log): one file and one stream; the sink and the quiet flag are dropped.
// - the sound manager (SoundManager::Instance): one audio device; its sound groups are
//   content registered once, so only what plays and the sink are reset.
// - the UI focus and presses (UIFocus, UIEvents): one person at one window.
// - the target frame rate (SetTargetFrameRate): the main loop's pace, one loop per process.
// - the system hooks (SystemHooks): installed by the backend once it starts; never reset,
//   tests run with the headless defaults. So are the keyboard layout's key names
//   (InstallKeyLabeller) and the text measures and font coverage (TextMetrics), installed by
//   the input and text backends while they run.
//
// The game's items, reset through the hooks its content registers (Keep):
// - the match assets (content/match_assets.h): the data the menus write and the match scene
//   reads, so they outlive every scene.
// - the save-me advert (Player::saveMeAdvert) and the offer it points at (SaveMeOffer):
//   installed by the content, one per process.
// - the advertising service (Ads::Install): one service for the process, the entity of the
//   local one surviving scene loads.
// - the analytics service (Analytics::Install): one service for the process.
// - the match replays (MatchReplays::Install): the game's one keeper of its recordings, whose
//   recorder and playback follow the runtime from one match scene to the next.
// - the localisation tables and the system-language source (LocalizationSystem,
//   LocalizationMan::systemLanguageSource): read once from the packaged table, and the
//   device's language; its languageChangedEvent ends with its subscribers.
// - the way online (online::InstallConnector): the network backend's, installed once at
//   start-up; tests install it where they connect. And the command line's --host or --join
//   (RequestOnlineAtStart), taken by the online window as the menu first opens.
//
// Registries, written once at start-up and only read after, are kept and never reset, since
// content registers once per process: the scenes by name (Runtime::RegisterScene), the
// textures and sprites, the data assets, and the fighters, arenas and supershots.
#include <functional>
#include <string>

namespace eng::ProcessState {

// Adds the reset of an item kept above the engine, by name (once per name: a second Keep
// of a name replaces the first).
void Keep(const std::string& name, std::function<void()> reset);
// Puts every item back: the engine's first, then the kept ones in the order kept.
void ResetAll();

}  // namespace eng::ProcessState
