// In a two-player match each figure carries its side's number, in the interface language's
// digits; with the computer on a side there is none.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/MatchFixture.h"
#include "platform/core/Object.h"
#include "platform/localization/Localization.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/TextMesh.h"

namespace {

class SideMarkTest : public MatchFixture {
protected:
    // Sides count from 1 and m_Players from 0, so side 2 reads m_Players[1]. The result is null
    // when the figure has no mark.
    const kl::Object* MarkOf(int side) {
        return Control().m_Players[static_cast<std::size_t>(side - 1)]->GetObject().Find(
            "SideMark");
    }
    // Gives a text in place of a missing number, so a comparison fails with a readable value
    // instead of reading through null.
    std::string NumberOf(int side) {
        const kl::Object* number = MarkOf(side) ? MarkOf(side)->Find("Number") : nullptr;
        return number ? number->GetComponent<kl::TextMesh>()->text : "(none)";
    }
};

TEST_F(SideMarkTest, TwoPeopleSeeOneAndTwoAboveTheirFiguresInTheirLanguagesDigits) {
    // The last two arguments describe the sides: 1 and 1 give two marks, while the next test
    // passes 0 or -1 for at least one side and expects none.
    StartMatch(7, 1, 1);
    ASSERT_NE(MarkOf(1), nullptr);
    ASSERT_NE(MarkOf(2), nullptr);
    EXPECT_EQ(NumberOf(1), "1");
    EXPECT_EQ(NumberOf(2), "2");
    for (int side : {1, 2}) {
        EXPECT_TRUE(MarkOf(side)->ActiveInHierarchy());
        EXPECT_GT(MarkOf(side)->Position().y, 19.0f) << "above the in-reach marker";
        const kl::Object* badge = MarkOf(side)->Find("Badge");
        ASSERT_NE(badge, nullptr);
        EXPECT_LT(badge->GetComponent<kl::SpriteRenderer>()->sortOrder,
                  MarkOf(side)->Find("Number")->GetComponent<kl::TextMesh>()->sortOrder)
            << "the number on its badge";
    }
    ASSERT_TRUE(game->Engine().Ctx().localization().SwitchLanguage(kl::LanguageCode::FA));
    // The marks are already built, so the running match gets one frame to show the new digits.
    Frames(1);
    // U+06F1 and U+06F2 are the Persian digits one and two.
    EXPECT_EQ(NumberOf(1), "\u06F1");
    EXPECT_EQ(NumberOf(2), "\u06F2");
}

TEST_F(SideMarkTest, AMatchAgainstTheComputerHasNoMarks) {
    for (const auto& [side1, side2] : {std::pair{1, 0}, std::pair{0, 0}, std::pair{1, -1}}) {
        StartMatch(7, side1, side2);
        EXPECT_EQ(MarkOf(1), nullptr) << side1 << " " << side2;
        EXPECT_EQ(MarkOf(2), nullptr) << side1 << " " << side2;
    }
}

}  // namespace
