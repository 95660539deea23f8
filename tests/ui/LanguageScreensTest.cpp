#include <gtest/gtest.h>

#include <string>

#include "platform/localization/Localization.h"
#include "platform/widgets/Text.h"
#include "presentation/LocalizedText.h"
#include "ui/MainMenuUI.h"
#include "ui/MatchSetupFixture.h"

namespace {

using Brivo::Kickline::UI::LocalizedText;
using kl::LanguageCode;

/// The main-menu scene as the game builds it, with the shipped tables and fonts.
using LanguageScreens = MatchSetupFixture;

TEST_F(LanguageScreens, EveryLabelOfEveryScreenFollowsTheLanguage) {
    auto& languages = Ctx().localization();
    kl::Scene& scene = *game->Engine().ActiveScene();
    for (const LanguageCode code : {LanguageCode::FA, LanguageCode::EN, LanguageCode::FA}) {
        ASSERT_TRUE(languages.SwitchLanguage(code));
        const std::string font =
            "Languages/Assets/" + std::string(kl::LanguageName(code)) + "/font.ttf";
        // Hidden screens catch up when shown; show each one to look at it as a player would.
        for (kl::Object* screen : Screens().Screens()) {
            if (!screen) continue;
            const bool shown = screen->ActiveSelf();
            screen->SetActive(true);
            for (auto* localized : screen->GetComponentsInChildren<LocalizedText>(false)) {
                auto* text = localized->GetObject().GetComponent<kl::Text>();
                ASSERT_NE(text, nullptr) << localized->GetObject().Name();
                const std::string where = screen->Name() + "/" + localized->GetObject().Name();
                EXPECT_EQ(text->text.find("MISSING LANG:"), std::string::npos)
                    << where << " in " << kl::LanguageName(code) << ": " << text->text;
                EXPECT_EQ(text->font, font) << where;
            }
            screen->SetActive(shown);
        }
    }
    for (const kl::Text* text : scene.FindComponents<kl::Text>())
        EXPECT_NE(text->GetObject().GetComponent<LocalizedText>(), nullptr)
            << text->GetObject().Name() << " \"" << text->text << "\" has no LocalizedText";
}

TEST_F(LanguageScreens, KeyedSideLabelsMoveToTheRightInPersianAndNumbersFollowTheirPictures) {
    ShowSetup(4, 5);
    kl::Object* setup = Screens().m_MatchItemsMenuUI;
    auto* row = Part(setup, "BallRow/Label");
    ASSERT_NE(row, nullptr);
    auto& label = *row->GetComponent<kl::Text>();
    EXPECT_EQ(label.alignment, kl::TextAnchor::MiddleLeft);
    ASSERT_TRUE(Ctx().localization().SwitchLanguage(LanguageCode::FA));
    EXPECT_EQ(label.alignment, kl::TextAnchor::MiddleRight);
    EXPECT_EQ(label.text, Ctx().localization().GetText("match_items.ball"));
    EXPECT_GT(label.fontSize, 52.0f) << "the theme's Persian scale";

    const kl::Text* reward = ScreenOf<Brivo::Kickline::UI::MainMenuUI>().m_DailyReward;
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->alignment, kl::TextAnchor::MiddleRight)
        << "a number beside its coin follows the coin to the other side of the mirrored card";
    ASSERT_TRUE(Ctx().localization().SwitchLanguage(LanguageCode::EN));
    EXPECT_EQ(label.alignment, kl::TextAnchor::MiddleLeft);
    EXPECT_EQ(label.fontSize, 52.0f);
}

TEST_F(LanguageScreens, TheDumpTellsThePackagesLanguage) {
    EXPECT_EQ(game->Dump().at("language"), "EN");
    ASSERT_TRUE(Ctx().localization().SwitchLanguage("FA"));
    EXPECT_EQ(game->Dump().at("language"), "FA");
}

}  // namespace
