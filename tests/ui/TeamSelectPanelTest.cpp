/*
 * Drives the team picker through a real engine and scene, and reads the outcome from the picker's
 * index and from the title, icon and counter widgets. The fixture fills a catalog with 32 teams,
 * sets the match type, loads the scene and runs one frame. The tests then press the arrows and run
 * a further frame before they read a widget. The match type decides whether the picker works or
 * leaves its index and texts alone.
 */
#include "ui/TeamSelectPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "catalog/Content.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"

namespace {

using Brivo::Kickline::UI::TeamSelectPanel;
namespace Catalog = Brivo::Kickline::Catalog;
namespace MatchTypes = Catalog::MatchTypes;

/// A picker over 32 named teams, started in a scene as the menus start it.
class TeamSelectPanelTest : public ::testing::Test {
protected:
    // Call it once per test: the teams are appended, so a second call would leave 64 in the
    // catalog and break the expected \"/ 32\" counts.
    void Start(std::int32_t matchType) {
        for (int i = 0; i < 32; ++i) {
            Catalog::Team team;
            team.Name = "Team" + std::to_string(i);
            team.FlagImage = "flag" + std::to_string(i);
            m_Content.m_Teams.push_back(team);
        }
        m_Profile.MatchType = matchType;
        // The callback runs when the scene loads below, which is why the teams and the match type
        // are filled in beforehand. The widgets are children of the picker's object.
        m_Engine.Scenes().Register("T", [this](kl::Scene& s) {
            auto& o = s.CreateObject("Picker");
            m_Panel = &o.AddComponent<TeamSelectPanel>();
            m_Panel->m_Contents = &m_Content;
            m_Panel->m_DataStorage = &m_Profile;
            m_Panel->TeamNum = 7;  // left over from an earlier show
            m_Panel->TeamTitle = &s.CreateObject("Title", &o).AddComponent<kl::Text>("", 10);
            m_Panel->TeamIcon = &s.CreateObject("Icon", &o).AddComponent<kl::Image>("");
            m_Panel->TeamCountText = &s.CreateObject("Count", &o).AddComponent<kl::Text>("", 10);
        });
        m_Engine.Scenes().LoadNow("T");
        Frame();
    }
    void Frame() { m_Engine.Frame(1.0 / 60.0); }
    std::string Count() const { return m_Panel->TeamCountText->text; }

    kl::Engine m_Engine{kl::Services::ForTests()};
    Catalog::Content m_Content;
    Catalog::DataStorage m_Profile;
    TeamSelectPanel* m_Panel = nullptr;
};

TEST_F(TeamSelectPanelTest, StartsAtTheFirstTeamAndWrapsAtBothEnds) {
    Start(MatchTypes::Friendly);
    EXPECT_EQ(m_Panel->TeamNum, 0);
    EXPECT_EQ(m_Panel->TeamTitle->text, "Team0");
    EXPECT_EQ(m_Panel->TeamIcon->sprite, "flag0");
    EXPECT_EQ(Count(), "1 / 32");

    // Left from index 0 wraps to 31. The counter shows the index plus one, so it reads \"32 /
    // 32\".
    m_Panel->BtnLeft();
    Frame();
    EXPECT_EQ(m_Panel->TeamNum, 31);
    EXPECT_EQ(m_Panel->TeamTitle->text, "Team31");
    EXPECT_EQ(Count(), "32 / 32");

    m_Panel->BtnRight();
    Frame();
    EXPECT_EQ(m_Panel->TeamNum, 0);
    EXPECT_EQ(Count(), "1 / 32");
}

TEST_F(TeamSelectPanelTest, OutOfRangePickIsClampedByTheArrows) {
    Start(MatchTypes::WorldCup2022);
    m_Panel->TeamNum = 40;  // a bad value from outside
    m_Panel->BtnRight();
    // No frame has run since the press, so the arrow itself must bring the index into range: 40
    // becomes the last index, 31, and does not wrap to 0. In the same way -5 becomes 0 below.
    EXPECT_EQ(m_Panel->TeamNum, 31);
    m_Panel->TeamNum = -5;
    m_Panel->BtnLeft();
    EXPECT_EQ(m_Panel->TeamNum, 0);
}

/// The match kinds whose sides are not picked here.
class TeamSelectPanelIdle : public TeamSelectPanelTest,
                            public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(TeamSelectPanelIdle, DoesNothing) {
    Start(GetParam());
    // Still the leftover 7 and not 0, so starting did not reset the pick for this match type.
    EXPECT_EQ(m_Panel->TeamNum, 7);
    m_Panel->BtnRight();
    Frame();
    EXPECT_EQ(m_Panel->TeamNum, 7);
    // The counter keeps the empty text it was created with, even after a press and a frame.
    EXPECT_EQ(Count(), "");
}

INSTANTIATE_TEST_SUITE_P(DailyAndLeagueMatches, TeamSelectPanelIdle,
                         ::testing::Values(MatchTypes::DailyMatch, MatchTypes::PersianLeague,
                                           MatchTypes::PremierLeague, MatchTypes::LaLiga));

}  // namespace
