/*
 * Switches the language of the built main-menu scene and checks that its screens follow: texts,
 * fonts, alignment, digits and the dumped language. Most tests switch through the localization
 * service, then walk the screens, showing each hidden one for the look and putting its state back,
 * since hidden screens catch up only when shown. The scene starts in English, so Persian is the
 * first real change, and a switch back shows that nothing of it sticks. The last layout test
 * measures the gap between labels and neighbouring buttons without switching.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasWalker.h"
#include "platform/widgets/Text.h"
#include "presentation/LocalizedNumber.h"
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
    // Persian comes twice so that both directions are covered: from the English start, and again
    // after a return to English.
    for (const LanguageCode code : {LanguageCode::FA, LanguageCode::EN, LanguageCode::FA}) {
        ASSERT_TRUE(languages.SwitchLanguage(code));
        const std::string font =
            "Languages/Assets/" + std::string(kl::LanguageName(code)) + "/font.ttf";
        // Hidden screens catch up when shown; show each one to look at it as a player would.
        for (kl::Object* screen : Screens().Screens()) {
            if (!screen) continue;
            // The state is kept and put back so that looking at one screen does not leave it open
            // over the next.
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
    // Covers the texts the loop above cannot see, as it starts from LocalizedText: one without
    // that component would keep its words when the language changes.
    for (const kl::Text* text : scene.FindComponents<kl::Text>())
        EXPECT_NE(text->GetObject().GetComponent<LocalizedText>(), nullptr)
            << text->GetObject().Name() << " \"" << text->text << "\" has no LocalizedText";
}

TEST_F(LanguageScreens, KeyedSideLabelsMoveToTheRightInPersianAndNumbersFollowTheirPictures) {
    ShowSetup(4, 5);
    kl::Object* setup = Screens().m_MatchItemsMenuUI;
    auto* row = Part(setup, "BallRow/Label");
    ASSERT_NE(row, nullptr);
    // One reference is used across both switches, so the label must be updated in place and not
    // replaced.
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
    // The exact starting size must return: a scale applied to the current size instead of the
    // layout's would drift with each switch.
    EXPECT_EQ(label.fontSize, 52.0f);
}

// A number the layout fixes beside its coin ("+50" on the reward dialogs) is a literal to the
// mirror too: it keeps to the coin's side of its box, not the far end of it.
TEST_F(LanguageScreens, FixedNumbersBesideTheirCoinsFollowThemToTheOtherSide) {
    auto& languages = Ctx().localization();
    // Lists the screen name and alignment of each fixed +50, in screen order. It runs once per
    // language and the two lists are compared by index, so the order must not depend on the
    // language; the size check guards the indexing. The alignments are copies, so the later switch
    // cannot alter the English list.
    const auto sides = [&] {
        std::vector<std::pair<std::string, kl::TextAnchor>> found;
        for (kl::Object* screen : Screens().Screens()) {
            if (!screen) continue;
            const bool shown = screen->ActiveSelf();
            screen->SetActive(true);
            for (auto* number :
                 screen->GetComponentsInChildren<Brivo::Kickline::UI::LocalizedNumber>(false))
                if (number->latin == "+50")
                    found.emplace_back(screen->Name(),
                                       number->GetObject().GetComponent<kl::Text>()->alignment);
            screen->SetActive(shown);
        }
        return found;
    };
    const auto english = sides();
    ASSERT_FALSE(english.empty()) << "the reward dialogs show a fixed +50";
    ASSERT_TRUE(languages.SwitchLanguage(LanguageCode::FA));
    const auto persian = sides();
    ASSERT_EQ(persian.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].second, kl::TextAnchor::MiddleLeft) << english[i].first;
        EXPECT_EQ(persian[i].second, kl::TextAnchor::MiddleRight) << persian[i].first;
    }
}

// A number the layout fixes (the leagues' price, a reward) is shown in the language's digits,
// on a screen shown at the switch and on one shown after it; the daily match's reward, which
// code writes, the same.
TEST_F(LanguageScreens, NumbersAreShownInTheLanguagesDigits) {
    auto& languages = Ctx().localization();
    // The ten Persian digits from 0 to 9, each two bytes long in UTF-8, so the string has 20 bytes
    // and not 10.
    const std::string persian = "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9";
    struct Step {
        LanguageCode code;
        std::string price;
    };
    const Step steps[] = {
        {LanguageCode::FA, "\u06F5\u06F0\u06F0\u06F0"},
        {LanguageCode::EN, "5000"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(kl::LanguageName(step.code));
        ASSERT_TRUE(languages.SwitchLanguage(step.code));
        int prices = 0;
        for (kl::Object* screen : Screens().Screens()) {
            if (!screen) continue;
            const bool shown = screen->ActiveSelf();
            screen->SetActive(true);
            for (auto* number :
                 screen->GetComponentsInChildren<Brivo::Kickline::UI::LocalizedNumber>(false)) {
                const auto* text = number->GetObject().GetComponent<kl::Text>();
                ASSERT_NE(text, nullptr);
                // latin keeps the number in Western digits whatever the language, so it finds the
                // same labels in both steps while text holds what is shown.
                if (number->latin != "5000") continue;
                ++prices;
                EXPECT_EQ(text->text, step.price) << screen->Name();
            }
            screen->SetActive(shown);
        }
        EXPECT_GT(prices, 0) << "the leagues' prices are fixed numbers";
        // The reward is written by code and not by a LocalizedNumber found above, so it gets a
        // frame after the switch before it is read.
        game->Engine().Frame(1.0 / 60.0);
        const kl::Text* reward = ScreenOf<Brivo::Kickline::UI::MainMenuUI>().m_DailyReward;
        ASSERT_NE(reward, nullptr);
        // True if the reward contains at least one digit of the set. A tenth of the string is one
        // digit: 10 / 10 = 1 byte for the Western set, 20 / 10 = 2 for the Persian, so a two-byte
        // digit is never cut in half.
        const auto has = [&](const std::string& digits) {
            for (std::size_t at = 0; at < digits.size(); at += digits.size() / 10)
                if (reward->text.find(digits.substr(at, digits.size() / 10)) != std::string::npos)
                    return true;
            return false;
        };
        // Both sets are checked in each step, so a reward mixing the two kinds of digits fails as
        // well.
        EXPECT_EQ(has("0123456789"), step.code == LanguageCode::EN) << reward->text;
        EXPECT_EQ(has(persian), step.code == LanguageCode::FA) << reward->text;
    }
}

// A label beside buttons of its own group (a value between its arrows, the coin count beside
// its add button) keeps a gap from them: a label that fills its box would touch the arrow.
TEST_F(LanguageScreens, NoLabelReachesToAButtonBesideIt) {
    const kl::Vec2 screen{1280.0f, 720.0f};
    constexpr float kGap = 4.0f;  // pixels
    // Rectangles count as touching when they are less than kGap apart on both axes. With a label
    // from x = 100 to 200 in the same row, a button at 203 fails (203 < 204) and one at 204
    // passes. The test is symmetric, so the button may lie on either side.
    const auto overlap = [](const kl::Rect& a, const kl::Rect& b) {
        return a.x < b.x + b.width + kGap && b.x < a.x + a.width + kGap &&
               a.y < b.y + b.height + kGap && b.y < a.y + a.height + kGap;
    };
    for (kl::Object* shown : Screens().Screens()) {
        if (!shown) continue;
        for (const kl::Text* text : shown->GetComponentsInChildren<kl::Text>(true)) {
            const kl::Object& label = text->GetObject();
            const kl::Object* group = label.Parent();
            // A text on the button's own object is its caption and is meant to lie on it, so it is
            // skipped.
            if (!group || label.GetComponent<kl::Button>()) continue;
            const auto at = kl::CanvasWalker::Locate(label, screen);
            // A label that cannot be placed on the canvas is passed over, but once a label has a
            // place, each button beside it must have one too.
            if (!at) continue;
            for (const kl::Object* sibling : group->Children()) {
                if (sibling == &label || !sibling->GetComponent<kl::Button>()) continue;
                const auto button = kl::CanvasWalker::Locate(*sibling, screen);
                ASSERT_TRUE(button);
                EXPECT_FALSE(overlap(at->screenRect, button->screenRect))
                    << shown->Name() << ": " << label.Path() << " reaches to " << sibling->Name();
            }
        }
    }
}

TEST_F(LanguageScreens, TheDumpTellsThePackagesLanguage) {
    EXPECT_EQ(game->Dump().at("language"), "EN");
    // Switching by name works like switching by code, and the dump must read the language anew on
    // each call.
    ASSERT_TRUE(Ctx().localization().SwitchLanguage("FA"));
    EXPECT_EQ(game->Dump().at("language"), "FA");
}

}  // namespace
