#pragma once
// The scene's language service: makes the first-run language choice and serves the language
// button (next language, current flag).
#include <functional>
#include <string>

#include "localisation/language_choice.h"
#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/handle.h"

namespace cd {

class LocalizationMan : public eng::Component {
  public:
    // The most recently created one; empty once it is destroyed.
    static inline eng::Handle<LocalizationMan> Instance;
    static constexpr const char* isLanguageInitializedKey = kIsLanguageInitializedKey;

    // Where the device's language comes from (an English name such as "Korean"). Empty means
    // the engine's system language; tests set their own.
    static inline std::function<std::string()> systemLanguageSource;

    // Authored flag pictures, one per language.
    const eng::Sprite* flagEnglish = nullptr;
    const eng::Sprite* flagRussian = nullptr;
    const eng::Sprite* flagFrench = nullptr;
    const eng::Sprite* flagItalian = nullptr;
    const eng::Sprite* flagSpanish = nullptr;
    const eng::Sprite* flagJapanese = nullptr;
    const eng::Sprite* flagKorean = nullptr;
    const eng::Sprite* flagGerman = nullptr;

    static bool IsLanguageInitialized() { return cd::IsLanguageInitialized(); }
    static void SetLanguageInitialized(bool value) { cd::SetLanguageInitialized(value); }

    void SwitchLanguageToNext() { cd::SwitchLanguageToNext(); }
    // The current language's flag; English's for a stored number outside the eight.
    const eng::Sprite* GetCurrentLanguageFlag() const;

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

}  // namespace cd
