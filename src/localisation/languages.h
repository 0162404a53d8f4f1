#pragma once
// The eight languages, one row each: everything the game knows of a language is here, in the
// order of `LocalizationSystem::Language` (which is also the stored number and the language
// button's cycle). The text code reads a row's script; no other file knows a language's number.
#include <array>
#include <string_view>

#include "localisation/csv_loader.h"
#include "localisation/localization_man.h"
#include "localisation/localization_system.h"
#include "platform/graphics/draw_list.h"

namespace cd {

struct LanguageRow {
    LocalizationSystem::Language language;
    std::string_view id;       // "english": its column in the localisation table
    std::string_view name;     // "English": its member name, shown as the language's name
    std::string_view flagArt;  // "flag_english": the art name of its flag
    const eng::Sprite* LocalizationMan::*flag;  // where the language service keeps that flag
    CSVLoader::Dictionary* texts;               // its key-to-text map, built by Init
    // How its text is drawn: the font's regional face and where lines may break.
    eng::TextScript script;
};

// Every language, in enumeration order.
const std::array<LanguageRow, LocalizationSystem::kLanguageCount>& Languages();
// A language's row; English's for a value outside the eight.
const LanguageRow& RowOf(LocalizationSystem::Language language);
// The script a localised label draws the current language with.
const eng::TextScript& CurrentScript();

}  // namespace cd
