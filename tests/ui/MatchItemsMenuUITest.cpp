/*
 * Tests the match set-up screen: the values it starts from, the arrows that step them, the kit
 * shirts, the way back and the change of language. Cases put values into the profile, show the
 * screen with ShowSetup, press controls by their path in the layout, and read back both the
 * profile and the widgets, since the two must agree. The repeated checks are driven by tables
 * whose rows hold pointers to members, so one test body serves several controls or screens. Order
 * matters around ShowSetup, because the first show in a scene reloads the saved profile and resets
 * some choices.
 */
#include "ui/MatchItemsMenuUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/localization/Localization.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/MatchTypes.h"
#include "ui/MatchSetupFixture.h"
#include "ui/UIControl.h"

namespace {

using Brivo::Kickline::Catalog::DataStorage;
using Brivo::Kickline::UI::MatchItemsMenuUI;
using Brivo::Kickline::UI::UIControl;
namespace MatchTypes = Brivo::Kickline::Catalog::MatchTypes;

TEST_F(MatchSetupFixture, SetupFirstShowStartsAtBallZeroPitchZeroThreeMinutesWithSavedKits) {
    Profile().Team1Kit = 1;
    Profile().Team2Kit = 0;
    Profile().SaveData();
    Profile().Team1Kit = 0;  // changed since the save: the reload brings the saved kits back
    Profile().Team2Kit = 1;
    // Ball, pitch and length get values other than the expected 0, 0 and 3, so the checks below
    // cannot pass on values that were merely left alone.
    Profile().Ball = 1;
    Profile().Field = 1;
    Profile().MatchMaxTime = 5;
    ShowSetup(4, 5, MatchTypes::DailyMatch);
    EXPECT_EQ(Profile().Ball, 0);
    EXPECT_EQ(Profile().Field, 0);
    EXPECT_EQ(Profile().MatchMaxTime, 3);
    EXPECT_EQ(Profile().Team1Kit, 1);
    EXPECT_EQ(Profile().Team2Kit, 0);
    // The sides and the match type are not stored: the reload leaves them as set before.
    EXPECT_EQ(Profile().Team1ID, 4);
    EXPECT_EQ(Profile().Team2ID, 5);
    EXPECT_EQ(Profile().MatchType, MatchTypes::DailyMatch);
    EXPECT_EQ(SetupScreen().TeamLogos[0]->sprite, Catalogue().m_Teams[4].FlagImage);
    EXPECT_EQ(SetupScreen().OpponentTeamTitle->text, Catalogue().m_Teams[5].Name);

    // Within the same scene the first-show step does not run again.
    kl::Object* setup = Screens().m_MatchItemsMenuUI;
    // Moves the ball to 1 as a marker: a second run of the first-show step would put it back to 0.
    Click(setup, "BallRow/BallArrows/NextBall");
    UIControl::Hide(setup);
    ShowSetup(4, 5, MatchTypes::DailyMatch);
    EXPECT_EQ(Profile().Ball, 1);
}

// One row describes a pair of arrows and the profile value they step. Both ends of the range count
// as valid values, and low must be the value the first show sets, because the test starts walking
// from there.
struct ArrowCase {
    const char* name;
    const char* arrows;  // the arrows' group in the layout
    const char* pre;
    const char* next;
    void (MatchItemsMenuUI::*preHandler)();
    void (MatchItemsMenuUI::*nextHandler)();
    std::int32_t DataStorage::*value;
    std::int32_t low;
    std::int32_t high;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the screen
    // as an argument.
    std::string (*shown)(MatchItemsMenuUI&);  // what the screen shows of the value
    const char* shownAtHigh;
};

class SetupArrows : public MatchSetupFixture, public ::testing::WithParamInterface<ArrowCase> {};

// Walks the value from the low end to the high end and back by clicks, and at each end calls the
// hidden arrow's handler directly. That shows the handler keeps the range by itself and does not
// rely on its arrow being hidden.
TEST_P(SetupArrows, HideAtTheEndsAndNeverLeaveTheRange) {
    const ArrowCase& c = GetParam();
    ShowSetup();
    kl::Object* setup = Screens().m_MatchItemsMenuUI;
    const std::string pre = std::string(c.arrows) + "/" + c.pre;
    const std::string next = std::string(c.arrows) + "/" + c.next;

    // Stops the test at once if the start is wrong, since the loops count their expected values
    // from low.
    ASSERT_EQ(Profile().*c.value, c.low);
    EXPECT_FALSE(Shown(setup, pre));
    EXPECT_TRUE(Shown(setup, next));
    // For the length this clicks three times and expects 4, 5 and 6; the direct call after the
    // loop must then leave it at 6.
    for (std::int32_t v = c.low + 1; v <= c.high; ++v) {
        Click(setup, next);
        EXPECT_EQ(Profile().*c.value, v);
        EXPECT_TRUE(Shown(setup, pre));
    }
    EXPECT_FALSE(Shown(setup, next));
    EXPECT_EQ(c.shown(SetupScreen()), c.shownAtHigh);
    (SetupScreen().*c.nextHandler)();  // the hidden arrow's handler, called anyway
    Frames(1);
    EXPECT_EQ(Profile().*c.value, c.high);

    for (std::int32_t v = c.high - 1; v >= c.low; --v) {
        Click(setup, pre);
        EXPECT_EQ(Profile().*c.value, v);
        EXPECT_TRUE(Shown(setup, next));
    }
    EXPECT_FALSE(Shown(setup, pre));
    (SetupScreen().*c.preHandler)();
    Frames(1);
    EXPECT_EQ(Profile().*c.value, c.low);
}

// Ball and pitch have two values, so one click goes from end to end; the length has four and so
// also passes through values that are at neither end.
INSTANTIATE_TEST_SUITE_P(
    Choices, SetupArrows,
    ::testing::Values(
        ArrowCase{"Ball", "BallRow/BallArrows", "PreBall", "NextBall", &MatchItemsMenuUI::PreBall,
                  &MatchItemsMenuUI::NextBall, &DataStorage::Ball, 0, 1,
                  [](MatchItemsMenuUI& s) { return s.m_Ball->sprite; }, "ball_gold"},
        ArrowCase{"Pitch", "PitchRow/PitchArrows", "PreField", "NextField",
                  &MatchItemsMenuUI::PreField, &MatchItemsMenuUI::NextField, &DataStorage::Field, 0,
                  1, [](MatchItemsMenuUI& s) { return s.m_Field->sprite; }, "pitch_night"},
        ArrowCase{"Length", "LengthRow/TimeArrows", "DecTime", "IncTime",
                  &MatchItemsMenuUI::DecTime, &MatchItemsMenuUI::IncTime,
                  &DataStorage::MatchMaxTime, 3, 6,
                  [](MatchItemsMenuUI& s) { return s.m_MatchTime->text; }, "6 Mins"}),
    [](const auto& info) { return std::string(info.param.name); });

// The kit number and the colour shown are expected separately because they can differ. Kit 5 stays
// 5 while the shirt shows colour 0, and a team with one colour still toggles from kit 0 to kit 1
// while its shirt keeps colour 0.
struct KitCase {
    const char* name;
    int side;             // 0: team 1, 1: team 2
    const char* control;  // the shirt or an arrow beside it
    std::int32_t kit;     // the side's kit number when the control is pressed
    std::size_t colours;  // kit colours the team has
    std::int32_t kitAfter;
    std::size_t tintAfter;  // the kit colour the shirt shows after the press
};

class SetupKits : public MatchSetupFixture, public ::testing::WithParamInterface<KitCase> {};

// The profile's loader puts a stored kit outside 0 and 1 back to 0; a number set in the running
// game still reaches the screen, and so does a team with fewer kit colours than kits.
TEST_P(SetupKits, ToggleOnlyBetweenTheTwoKits) {
    const KitCase& c = GetParam();
    const std::size_t team = c.side == 0 ? 4 : 5;
    auto& colours = Catalogue().m_Teams[team].KitColor;
    // Written through a reference into the catalogue the screen reads. The two colours are plainly
    // different, and the full list is copied before the resize so that the expected colour can be
    // looked up in it.
    colours = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    const std::vector<kl::Color> all = colours;
    colours.resize(c.colours);

    ShowSetup(4, 5);
    std::int32_t& kit = c.side == 0 ? Profile().Team1Kit : Profile().Team2Kit;
    // Set after ShowSetup, because the first show reloads the saved kits and would overwrite it.
    // The frame that follows lets the screen meet the number before the press.
    kit = c.kit;
    Frames(1);
    Click(Screens().m_MatchItemsMenuUI, c.control);
    EXPECT_EQ(kit, c.kitAfter);
    const auto* shirt = c.side == 0 ? SetupScreen().m_FirstTeamKit : SetupScreen().m_SecondTeamKit;
    EXPECT_EQ(shirt->GetObject().GetComponent<kl::Image>()->color, all[c.tintAfter]);
}

INSTANTIATE_TEST_SUITE_P(
    Kits, SetupKits,
    ::testing::Values(KitCase{"FirstToSecond", 0, "Teams/Kit1/BtnFirstTeamKit", 0, 2, 1, 1},
                      KitCase{"SecondToFirst", 1, "Teams/Kit2/BtnSecondTeamKit", 1, 2, 0, 0},
                      KitCase{"ArrowBesideTheShirt", 1, "Teams/Kit2/Kit2Right", 0, 2, 1, 1},
                      KitCase{"OutOfRangeKitIsLeftAlone", 0, "Teams/Kit1/BtnFirstTeamKit", 5, 2, 5,
                              0},
                      KitCase{"NegativeKitIsLeftAlone", 1, "Teams/Kit2/Kit2Left", -1, 2, -1, 0},
                      KitCase{"TeamWithOneKitColour", 0, "Teams/Kit1/BtnFirstTeamKit", 0, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties a match type to the registry member that holds the screen Back should open.
struct TypeCase {
    const char* name;
    std::int32_t matchType;
    kl::Object* UIControl::*back;  // null: Back stays on set-up
    bool dailyTitle;
};

class SetupByMatchType : public MatchSetupFixture,
                         public ::testing::WithParamInterface<TypeCase> {};

TEST_P(SetupByMatchType, BackReturnsWhereTheMatchCameFrom) {
    const TypeCase& c = GetParam();
    // The registry members need an object before Back is pressed, as the last check dereferences
    // the one the row names.
    StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
    StandIn(&UIControl::m_WorldCup2022GraphMenuUI, "WorldCup2022GraphMenuUI");
    ShowSetup(4, 5, c.matchType);
    kl::Object* setup = Screens().m_MatchItemsMenuUI;
    EXPECT_EQ(SetupScreen().m_DailyMatchTitle->GetObject().ActiveSelf(), c.dailyTitle);
    Click(setup, "BtnBack");
    if (c.back) {
        EXPECT_FALSE(setup->ActiveSelf());
        EXPECT_TRUE((Screens().*c.back)->ActiveSelf());
    } else {
        EXPECT_TRUE(setup->ActiveSelf());
    }
}

// The league row and the unknown type 9 have no screen to return to, so Back must leave set-up
// showing.
INSTANTIATE_TEST_SUITE_P(
    Types, SetupByMatchType,
    ::testing::Values(TypeCase{"Friendly", MatchTypes::Friendly, &UIControl::m_FriendlyTeamMenuUI,
                               false},
                      TypeCase{"WorldCup", MatchTypes::WorldCup2022,
                               &UIControl::m_WorldCup2022GraphMenuUI, false},
                      TypeCase{"LeagueWithoutItsTable", MatchTypes::PersianLeague, nullptr, false},
                      TypeCase{"Daily", MatchTypes::DailyMatch, &UIControl::m_MainMenuUI, true},
                      TypeCase{"Unknown", 9, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchSetupFixture, SetupTextsFollowTheInterfaceLanguage) {
    ShowSetup(4, 5);
    // Steps the length from 3 to 4, so the text after the language switch must be built from the
    // current value and not from the starting one.
    Click(Screens().m_MatchItemsMenuUI, "LengthRow/TimeArrows/IncTime");
    EXPECT_EQ(SetupScreen().m_MatchTime->text, "4 Mins");
    EXPECT_EQ(SetupScreen().PlayerTeamTitle->text, Catalogue().m_Teams[4].Name);

    ASSERT_TRUE(Ctx().localization().SwitchLanguage(kl::LanguageCode::FA));
    // The screen stays open across the switch, so a single frame has to be enough to refresh its
    // texts.
    Frames(1);
    EXPECT_EQ(SetupScreen().m_MatchTime->text, "\uFEEA\uFED8\uFBFF\uFED7\uFEA9  \u06F4")
        << "the minutes in Persian digits";
    EXPECT_EQ(SetupScreen().PlayerTeamTitle->text, Catalogue().m_Teams[4].FarsiName());
    EXPECT_EQ(SetupScreen().OpponentTeamTitle->text, Catalogue().m_Teams[5].FarsiName());
}

}  // namespace
