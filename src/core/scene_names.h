#pragma once
// The game's scenes, by the names they are registered and loaded under, spelt once. The
// command line's --scene takes these names too.
namespace cd::scenes {

inline constexpr const char* kStartup = "Startup";  // where the game starts: the loading screen
inline constexpr const char* kConsent = "ConsentScene";  // until the privacy policy is accepted
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kIntroNarrative = "IntroNarrative";    // before the very first fight
inline constexpr const char* kFirstFightSetup = "FirstFightSetup";  // sets up the first fight
inline constexpr const char* kStoryGame = "StoryGame";
inline constexpr const char* kVsGame = "VsGame";
inline constexpr const char* kCoopGame = "CoopGame";  // not made yet: loading it logs an error
inline constexpr const char* kOutroNarrative = "OutroNarrative";  // after the last boss
inline constexpr const char* kDemo = "Demo";  // a still arena showing every drawing feature

}  // namespace cd::scenes
