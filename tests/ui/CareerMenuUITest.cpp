/*
 * Checks the career screen against a small, fixed match list. The fixture stores the matches in
 * the profile, then opens the screen from the main menu with a real button click, so each test
 * starts with the screen showing. The tests read the widgets' text and visibility, click the
 * screen's own buttons, and go back and reopen it where a change must show.
 */
#include "ui/CareerMenuUI.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/MatchSetupFixture.h"

namespace {

namespace Catalog = Brivo::Kickline::Catalog;
using Brivo::Kickline::UI::CareerMenuUI;

class CareerScreen : public MatchSetupFixture {
protected:
    // Three matches: Iran beat Qatar 2-1, Spain lost 0-3 to Iran, then Iran drew 1-1 with Spain
    // and won the shoot-out 4-3.
    void SetUp() override {
        // The base set-up runs first because the lines below already use the profile and the
        // screens.
        MatchSetupFixture::SetUp();
        Profile().Career.Add(Match("2027-01-01", "Iran", "Qatar", {2, 1}));
        Profile().Career.Add(Match("2027-01-02", "Spain", "Iran", {0, 3}));
        auto cup = Match("2027-01-03", "Iran", "Spain", {1, 1});
        // The score stays 1-1; only this field makes the match a win for Iran.
        cup.penalties = std::array<std::int32_t, 2>{4, 3};
        Profile().Career.Add(cup);
        Click(Screens().m_MainMenuUI, "BottomBar/BtnCareer");
        Frames(1);
    }
    // Builds the goal list from the score so the two agree: {2, 1} gives {0, 10}, {0, 11} and {1,
    // 10}. Penalties are left for the caller to set.
    static Catalog::CareerMatch Match(const char* day, const char* team1, const char* team2,
                                      std::array<std::int32_t, 2> score) {
        Catalog::CareerMatch m;
        m.day = day;
        m.teams = {team1, team2};
        m.score = score;
        for (std::size_t side = 0; side < 2; ++side)
            for (int g = 0; g < score[side]; ++g)
                m.goals.push_back({static_cast<std::int32_t>(side), 10 + g});
        return m;
    }
    kl::Object* Screen() { return Screens().Screen("m_CareerMenuUI"); }
    CareerMenuUI& Ui() { return ScreenOf<CareerMenuUI>(); }
    // Played, won, drawn, lost, for, against as shown.
    std::string Tallies() {
        auto& ui = Ui();
        std::string out;
        for (const kl::Text* t :
             {ui.m_Played, ui.m_Won, ui.m_Drawn, ui.m_Lost, ui.m_GoalsFor, ui.m_GoalsAgainst})
            out += (out.empty() ? "" : " ") + t->text;
        return out;
    }
};

// The totals follow side 1 of each match: goals for are 2 + 0 + 1 = 3 and against 1 + 3 + 1 = 5.
// The results run win, loss, win, so the longest run is 1.
TEST_F(CareerScreen, OpensFromTheMainMenuWithTheTotalsAndBackReturns) {
    ASSERT_TRUE(Screen()->ActiveInHierarchy());
    EXPECT_FALSE(Screens().m_MainMenuUI->ActiveInHierarchy());
    EXPECT_EQ(Tallies(), "3 2 0 1 3 5") << "a shoot-out win is a win; goals are the score's";
    EXPECT_EQ(Ui().m_LongestRun->text, "1");
    EXPECT_FALSE(Ui().m_NoMatches->ActiveSelf());
    Click(Screen(), "BtnBack");
    EXPECT_FALSE(Screen()->ActiveInHierarchy());
    EXPECT_TRUE(Screens().m_MainMenuUI->ActiveInHierarchy());
}

// Newest first; rows past the results are hidden.
TEST_F(CareerScreen, ResultsShowNewestFirstWithFlagsNamesAndTheShootOut) {
    auto& ui = Ui();
    EXPECT_EQ(ui.m_RowDays[0]->text, "2027-01-03");
    EXPECT_EQ(ui.m_RowNames1[0]->text, "Iran");
    EXPECT_EQ(ui.m_RowNames2[0]->text, "Spain");
    EXPECT_EQ(ui.m_RowScores1[0]->text, "1 (4)");
    EXPECT_EQ(ui.m_RowScores2[0]->text, "1 (3)");
    // Row 2 is the oldest match; with no shoot-out its score has no brackets.
    EXPECT_EQ(ui.m_RowDays[2]->text, "2027-01-01");
    EXPECT_EQ(ui.m_RowScores1[2]->text, "2");
    EXPECT_FALSE(ui.m_RowFlags1[2]->sprite.empty());
    for (std::size_t row = 0; row < CareerMenuUI::kRows; ++row)
        EXPECT_EQ(ui.m_Rows[row]->ActiveSelf(), row < 3) << "row " << row;
}

// The arrows step all matches -> each team of side 1 by name -> all matches, both ways.
TEST_F(CareerScreen, TheArrowsShowEachTeamsTalliesInTurn) {
    struct Step {
        const char* arrow;
        const char* heading;
        const char* tallies;
    };
    // The steps build on each other, as the heading carries over from click to click. Qatar has no
    // step because it was never side 1, and going back from all matches wraps round to Spain, the
    // last name.
    const Step steps[] = {
        {"BtnNextTeam", "Iran", "2 2 0 0 3 2"},
        {"BtnNextTeam", "Spain", "1 0 0 1 0 3"},
        {"BtnNextTeam", "All matches", "3 2 0 1 3 5"},
        {"BtnPrevTeam", "Spain", "1 0 0 1 0 3"},
    };
    for (const Step& s : steps) {
        Click(Screen(), std::string("TotalsPanel/TeamArrows/") + s.arrow);
        EXPECT_EQ(Ui().m_TotalsHeading->text, s.heading) << s.arrow;
        EXPECT_EQ(Tallies(), s.tallies) << s.heading;
    }
    Click(Screen(), "BtnBack");
    Click(Screens().m_MainMenuUI, "BottomBar/BtnCareer");
    EXPECT_EQ(Ui().m_TotalsHeading->text, "All matches") << "opens on all matches again";
}

TEST_F(CareerScreen, ANewCareerSaysNoMatchIsPlayed) {
    Click(Screen(), "BtnBack");
    // The career is emptied while the screen is closed, so the reopening has to show the new
    // state.
    Profile().Career = {};
    Click(Screens().m_MainMenuUI, "BottomBar/BtnCareer");
    EXPECT_TRUE(Ui().m_NoMatches->ActiveSelf());
    EXPECT_FALSE(Ui().m_Rows[0]->ActiveSelf());
    EXPECT_EQ(Tallies(), "0 0 0 0 0 0");
}

}  // namespace
