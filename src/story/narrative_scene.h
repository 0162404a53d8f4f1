#pragma once
// A story scene that plays by itself: it reports its cutscene, ends after its length, and
// records in the stored settings that it has been seen. Players expect to skip a cutscene,
// so any key, a click, a tap or the pad's south button ends it too. The scene plays for a
// second at least, so it is seen to start; a press in that second is kept, and skips as soon
// as skipping is allowed, rather than being dropped. Skipping counts as passing.
#include <string_view>

#include "core/scene_names.h"
#include "platform/component.h"
#include "platform/stored_keys.h"

namespace cd {

class NarrativeScene : public eng::Component {
  public:
    // Real seconds before a press can skip.
    static constexpr float kSkippableAfter = 1;

    // Ends the scene: the stored flag, then the next scene. Later calls do nothing.
    void Pass();
    bool CanSkip() const { return canSkip_; }

  protected:
    struct Script {
        const char* isPassedKey;  // the stored flag
        const char* cutscene;     // the name the analytics cutscene report carries
        float seconds;            // game seconds until the scene ends by itself
        const char* nextScene;
    };
    explicit NarrativeScene(Script script) : script_(script) {}

    // Whether the flag under `key` is set; a stored value other than 0 or 1 is logged and
    // taken as unset, so a damaged file replays the scene rather than skipping it.
    static bool IsFlagSet(const char* key);

    void OnEnable() override;
    void OnStart() override;

  private:
    void OnPress();

    Script script_;
    bool canSkip_ = false;
    bool skipAsked_ = false;
    bool passed_ = false;
};

class IntroNarrative final : public NarrativeScene {
  public:
    static constexpr const char* isPassedKey = stored::kIntroNarrativePassed;
    static constexpr float kSeconds = 47;
    static bool IsPassed() { return IsFlagSet(isPassedKey); }

    IntroNarrative() : NarrativeScene({isPassedKey, "intro", kSeconds, scenes::kFirstFightSetup}) {}
};

class OutroNarrative final : public NarrativeScene {
  public:
    static constexpr const char* isPassedKey = stored::kOutroNarrativePassed;
    static constexpr float kSeconds = 12;
    static bool IsPassed() { return IsFlagSet(isPassedKey); }

    OutroNarrative() : NarrativeScene({isPassedKey, "outro", kSeconds, scenes::kMainMenu}) {}
};

}  // namespace cd
