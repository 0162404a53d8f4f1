#pragma once
// What a localised label and the language button show, kept apart from the widgets they
// write to.
#include <optional>
#include <string>
#include <string_view>

namespace eng {
struct Sprite;
}

namespace cd {

class LocalizationMan;

// The text a label with this key shows; nothing for an empty key, whose label keeps its
// authored text.
std::optional<std::string> LocalisedLabelText(const std::string& key);

// The language button's picture and caption for the current language.
struct LanguageButtonFace {
    const eng::Sprite* flag = nullptr;
    std::string name;
};
LanguageButtonFace CurrentLanguageButtonFace(const LocalizationMan* man);
// The face of a language the button passes over because no font draws it: its flag, and its
// name with a note, small enough for the button and in letters every font has.
LanguageButtonFace PassedLanguageButtonFace(const LocalizationMan* man, int language);

}  // namespace cd
