#pragma once
// Each test starts from an in-memory settings store, the packaged table swapped for its own,
// and maps that have not been built yet.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "localisation/localization_system.h"
#include "platform/resources.h"
#include "platform/settings.h"

namespace cd {

class LocalisationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Settings::Instance().Reset();
        LocalizationSystem::Reset();
        LocalizationSystem::languageChangedEvent.Clear();
    }
    void TearDown() override {
        eng::Resources::ClearOverrides();
        LocalizationSystem::Reset();
        LocalizationSystem::languageChangedEvent.Clear();
    }
    static void UseTable(std::optional<std::string> text) {
        eng::Resources::Override("Localization", std::move(text));
    }
    static void UseLanguage(LocalizationSystem::Language language) {
        LocalizationSystem::SetLanguage(language);
    }
};

}  // namespace cd
