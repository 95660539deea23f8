#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/localization/Localization.h"

/// An engine with an English ("LTR", font "en.ttf") and a Persian ("RTL", font "fa.ttf") table
/// in memory, starting in English, and a scene built by `Build`.
class LocalizationFixture : public ::testing::Test {
protected:
    LocalizationFixture() {
        auto& languages = Languages();
        languages.SetTable(kl::LanguageCode::EN,
                           {{"LANGUAGE_ALLIGNMENT", "LTR"}, {"play", "Play"}, {"back", "Back"}});
        languages.SetTable(kl::LanguageCode::FA,
                           {{"LANGUAGE_ALLIGNMENT", "RTL"}, {"play", "Bazi"}});
        languages.SetAsset(kl::LanguageCode::EN, "font", "en.ttf");
        languages.SetAsset(kl::LanguageCode::FA, "font", "fa.ttf");
    }

    kl::Scene& Build(std::function<void(kl::Scene&)> build) {
        engine.Scenes().Register("T", std::move(build));
        return engine.Scenes().LoadNow("T");
    }
    kl::Localization& Languages() { return engine.Ctx().localization(); }
    void Switch(kl::LanguageCode code) { ASSERT_TRUE(Languages().SwitchLanguage(code)); }

    kl::Engine engine{kl::Services::ForTests()};
};
