#pragma once
// Every key the game keeps in the stored settings, spelt once. Players' settings files hold
// these names, so a shipped key never changes. Each key has one owner, the only class that
// writes it (others may read it); the owner keeps the name it is known by
// (CoinsBank::amountKey) and takes the spelling from here. The list sits in the engine
// because the engine's sound manager owns two of the keys, and every layer that stores a
// value must see it. Flags are ints where only 1 counts as set.
namespace stored {

// Double, absent: 12 (a new player's coins). Owner: CoinsBank.
inline constexpr const char* kCoinsAmount = "coins-amount";

// A fighter kind's flags: its FighterStats asset's name followed by these. Ints, absent: the
// asset's defaultUnlock, and not defeated. Owner: FighterStats.
inline constexpr const char* kUnlockedSuffix = "_isUnlocked";
inline constexpr const char* kDefeatedSuffix = "_isDefeated";

// A perk's stock: its key followed by this. Int, absent: 0. Owner: PerkBase.
inline constexpr const char* kPerkAmountSuffix = "_amount";
// A perk's units taken out of stock into a slot and neither returned nor lost yet: its key
// followed by this. Slots last for one run, so the next start puts these back into stock.
// Int, absent: 0. Owner: PerkBase.
inline constexpr const char* kPerkEquippedSuffix = "_equipped";

// Int, 0: adverts play; 1: every advert fails with no fill; 2: every advert fails while
// showing. So a player, and a test, can see the failure path of the local advert service.
// Owner: LocalRewardedVideo (which only reads it; the player edits it).
inline constexpr const char* kAdsForcedFailure = "adsForcedFailure";

// Int, the language's number, absent: 0 (English). Owner: LocalizationSystem.
inline constexpr const char* kCurrentLanguage = "current-language-index";
// Flag, set once the first run has chosen a language. Owner: LocalizationMan (its first-run
// choice, language_choice.h).
inline constexpr const char* kLanguageInitialized = "is-language-init";

// Flags, absent: not muted. Owner: SoundManager.
inline constexpr const char* kMusicMuted = "isMusicMuted";
inline constexpr const char* kSoundsMuted = "isSoundsMuted";

// Int, 0 = 30, 1 = 60, 2 = 120 frames per second; stored as 1 when read absent. Owner:
// TargetFrameRateMan.
inline constexpr const char* kTargetFps = "customTargetFps";

// Flags, set once the scene has ended or been skipped. Owners: IntroNarrative and
// OutroNarrative; the loading screen reads the intro's to choose the first scene.
inline constexpr const char* kIntroNarrativePassed = "isIntroNarrativePassed";
inline constexpr const char* kOutroNarrativePassed = "isOutroNarrativePassed";

// Flag, set once the player has accepted the privacy policy; cleared when they withdraw it.
// Owner: PrivacyManager.
inline constexpr const char* kPrivacyHasConsent = "privacy_has_consent";
// The players' own bindings: this, the device ("keyboard", "pad1", "pad2"), a dash and the
// action's name ("binding-keyboard-Jump Left"). Ints, the control's number in eng::Key or
// eng::GamepadButton; absent: the packaged default. Owner: InputBindings.
inline constexpr const char* kBindingPrefix = "binding-";
// An on-screen button's layout: its CustomizedInputButtonData's key followed directly by
// these. "iscustom" is a flag (absent: 0), the rest floats in UI units (absent: 0 for
// positions, 40 for sizes). Owner: CustomizedInputButtonData.
inline constexpr const char* kLayoutIsCustomSuffix = "iscustom";
inline constexpr const char* kLayoutPositionXSuffix = "position_x";
inline constexpr const char* kLayoutPositionYSuffix = "position_y";
inline constexpr const char* kLayoutOgPositionXSuffix = "og_position_x";
inline constexpr const char* kLayoutOgPositionYSuffix = "og_position_y";
inline constexpr const char* kLayoutSizeXSuffix = "size_x";
inline constexpr const char* kLayoutSizeYSuffix = "size_y";
inline constexpr const char* kLayoutOgSizeXSuffix = "og_size_x";
inline constexpr const char* kLayoutOgSizeYSuffix = "og_size_y";

// Int, when the touch buttons show: 0 = automatic (on a touch screen, or after a touch or a
// click on the arena, until a key or pad press), 1 = always, 2 = never; absent: 0. Owner:
// TouchButtonsSetting.
inline constexpr const char* kTouchButtons = "touch_buttons";

// Flags, set once the hint has been closed. Owners: ChangeControlsTutorial, GamepadTutorial.
inline constexpr const char* kChangeControlsTutorialPassed = "change_controls_tutorial_passed";
inline constexpr const char* kGamepadTutorialPassed = "gamepad_tutorial_passed";

// Int, a digest of the display and of what picks its OpenGL driver, and a flag, set when
// OpenGL there was found to run on the CPU; absent: not yet asked. Owner: the SDL display
// (sdl_gl_probe.h).
inline constexpr const char* kGlProbeSetting = "gl-probe-setting";
inline constexpr const char* kGlOnCpu = "isGlOnCpu";

// Ints in window units, absent: none (a new window fits the screen). The window's size and
// place while it was last windowed; flag, whether it was last fullscreen. Owner: the SDL
// window (Display).
inline constexpr const char* kWindowWidth = "window-width";
inline constexpr const char* kWindowHeight = "window-height";
inline constexpr const char* kWindowX = "window-x";
inline constexpr const char* kWindowY = "window-y";
inline constexpr const char* kWindowFullscreen = "window-fullscreen";

// Flag, absent: full motion. No camera shake, no full-screen flashes, gentler particles.
// Int, absent: 0; 0, 1 or 2, the text drawn at 100, 125 or 150 %. Owner: Accessibility.
inline constexpr const char* kReduceMotion = "reduce-motion";
inline constexpr const char* kTextSize = "text-size";

// The addresses last joined online, newest first: this followed by 1 to 5. Doubles, an IPv4
// address and port as address * 65536 + port (exact in a double); absent: none. Owner:
// RecentAddresses (content/online/recent_addresses.h).
inline constexpr const char* kRecentAddressPrefix = "online-recent-";

}  // namespace stored
