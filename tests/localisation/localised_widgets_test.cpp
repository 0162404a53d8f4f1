// The label that follows the language and the button that cycles it, in a live scene.
#include <gtest/gtest.h>

#include "localisation/change_language_button.h"
#include "localisation/language_choice.h"
#include "localisation/languages.h"
#include "localisation/localization_man.h"
#include "localisation/localization_system.h"
#include "localisation/text_localiser_ui.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/resources.h"
#include "support/harness.h"

namespace {

using Language = cd::LocalizationSystem::Language;

// Runs the localised label and the language button inside a real scene under a canvas, against a
// one-key table written in the constructor. The label is tied to the language event: it changes as
// soon as the language is set, with no frame in between. The button takes its flag and name on its
// first frame and again on its own clicks. The language state and the resource override outlive a
// single test, so both are reset on the way in and on the way out.
class LocalisedWidgets : public testing_support::Harness {
  protected:
    LocalisedWidgets() {
        cd::LocalizationSystem::Reset();
        eng::Resources::Override("Localization",
                                 "\"key\",\"english\",\"russian\",\"french\",\"italian\","
                                 "\"spanish\",\"japanese\",\"korean\",\"german\"\n"
                                 "\"play\",\"Play\",\"Играть\",\"Jouer\",\"Gioca\",\"Jugar\","
                                 "\"プレイ\",\"플레이\",\"Spielen\"\n");
        cd::SetLanguageInitialized(true);  // no first-run choice in these tests
        canvas = &scene().CreateEntity("canvas");
        canvas->AddComponent<eng::Canvas>();
    }
    ~LocalisedWidgets() override {
        eng::Resources::ClearOverrides();
        cd::LocalizationSystem::Reset();
    }

    // Builds a label under the canvas with both its authored text and its key. Its components are
    // added in the callback, and the tests expect the translated text as soon as this returns,
    // without a Step. The scene owns the entity, so the returned reference lasts no longer than it
    // does.
    eng::UILabel& Label(std::string key, std::string authored) {
        eng::Entity& e = scene().Instantiate(
            [&](eng::Entity& root) {
                root.AddComponent<eng::UIRect>();
                root.AddComponent<eng::UILabel>().text = authored;
                root.AddComponent<cd::TextLocaliserUI>().key = key;
            },
            "label", {}, canvas);
        return *e.GetComponent<eng::UILabel>();
    }

    eng::Entity* canvas;
};

TEST_F(LocalisedWidgets, LabelFollowsTheLanguageAndPicksItsFace) {
    eng::UILabel& label = Label("play", "authored");
    EXPECT_EQ(label.text, "Play");
    cd::LocalizationSystem::SetLanguage(Language::Korean);
    EXPECT_EQ(label.text, "플레이");
    // The script must change along with the text, or Korean text would be drawn with the face set
    // for the previous language.
    EXPECT_EQ(label.style.script, cd::RowOf(Language::Korean).script);
    // A disabled label stops listening, and catches up when enabled again.
    label.GetComponent<cd::TextLocaliserUI>()->SetEnabled(false);
    cd::LocalizationSystem::SetLanguage(Language::Japanese);
    // The language is Japanese by now, but the label still shows Korean, which proves that the
    // event did not reach it.
    EXPECT_EQ(label.text, "플레이");
    label.GetComponent<cd::TextLocaliserUI>()->SetEnabled(true);
    EXPECT_EQ(label.text, "プレイ");
}

TEST_F(LocalisedWidgets, LabelWithAnEmptyKeyKeepsItsAuthoredText) {
    eng::UILabel& label = Label("", "12 coins");
    // The frame and the language change are two separate chances for the authored text to be
    // overwritten; an empty key must survive both.
    Step();
    cd::LocalizationSystem::SetLanguage(Language::German);
    EXPECT_EQ(label.text, "12 coins");
}

TEST_F(LocalisedWidgets, ButtonCyclesTheLanguageAndShowsFlagAndName) {
    // The test visits English and Russian, so just these two flags are given a sprite. They are
    // compared by address, not by name.
    eng::Sprite english{"flag-en"}, russian{"flag-ru"};
    auto& man = scene().CreateEntity("localisation").AddComponent<cd::LocalizationMan>();
    man.flagEnglish = &english;
    man.flagRussian = &russian;
    eng::Entity& buttonEntity = scene().Instantiate(
        [](eng::Entity& root) {
            root.AddComponent<eng::UIRect>();
            root.AddComponent<eng::UIImage>();
            root.AddComponent<eng::UIButton>();
            root.AddComponent<cd::ChangeLanguageButton>();
        },
        "language", {}, canvas);
    auto& flag = buttonEntity.AddChild("flag").AddComponent<eng::UIImage>();
    auto& name = buttonEntity.AddChild("name").AddComponent<eng::UILabel>();
    auto* button = buttonEntity.GetComponent<cd::ChangeLanguageButton>();
    // The targets are children, added after the button was instantiated, so they are wired here by
    // hand. This has to come before the first Step, which is when the button fills them in.
    button->flagImg = &flag;
    button->langNameText = &name;
    Step();
    EXPECT_EQ(flag.sprite, &english);
    EXPECT_EQ(name.text, "English");
    // Raising the event stands in for a click. The language, the flag and the name have all
    // changed by the time Raise returns, with no Step needed.
    buttonEntity.GetComponent<eng::UIButton>()->clickEvent.Raise();
    EXPECT_EQ(cd::LocalizationSystem::GetLanguage(), Language::Russian);
    EXPECT_EQ(flag.sprite, &russian);
    EXPECT_EQ(name.text, "Russian");
    // It refreshes on its own clicks only, not when the language is changed elsewhere.
    cd::LocalizationSystem::SetLanguage(Language::English);
    Step();
    EXPECT_EQ(flag.sprite, &russian);
    EXPECT_EQ(name.text, "Russian");
}

}  // namespace
