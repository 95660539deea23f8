/*
 * Checks the cup's bracket screen: the flags in its slots, the ring around the player's team, the
 * next match panel and the buttons. A test starts the menu, seeds a cup at a given level, may
 * adjust the league data, and then shows the screen and reads its widgets. The league data is the
 * source for the drawing, and changes made while the screen is open are expected after one more
 * frame. Slots run through the stages in order: 0 to 15 for the last 16, 16 to 23 for the
 * quarter-finals, 24 to 27 for the semi-finals, 28 and 29 for the final, and 30 for the winner.
 */
#include "ui/WorldCup2022GraphMenuUI.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "profile/MatchTypes.h"
#include "ui/CupScreensFixture.h"

namespace {

using Brivo::Kickline::UI::UIControl;
using Brivo::Kickline::UI::WorldCup2022GraphMenuUI;
namespace MatchTypes = Brivo::Kickline::Catalog::MatchTypes;

class BracketTest : public CupScreensFixture {
protected:
    WorldCup2022GraphMenuUI& Bracket() { return Screen<WorldCup2022GraphMenuUI>(); }
    void ShowBracket() {
        UIControl::Show(Screens().m_WorldCup2022GraphMenuUI);
        Frames(1);
    }
    std::string SlotSprite(std::size_t slot) { return Bracket().ChartTeamFlags[slot]->sprite; }
    kl::Vec2 At(kl::Object& o) { return o.GetComponent<kl::RectTransform>()->anchoredPosition; }
    kl::Vec2 SlotAt(std::size_t slot) { return At(Bracket().ChartTeamFlags[slot]->GetObject()); }
    kl::Vec2 MarkerAt() { return At(Bracket().ChartPlayerTeam->GetObject()); }
};

struct StageCase {
    const char* name;
    int level;
    bool eliminated;
    std::size_t filledSlots;  // slots 0 .. filledSlots-1 show flags, the rest are empty
    bool winnerShown;
    // The slot the ring must surround, counted over the whole bracket and not within a stage.
    std::size_t marker;
};

class BracketStages : public BracketTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(BracketStages, ShowTheReachedStagesAndRingThePlayersFurthestSlot) {
    const auto& c = GetParam();
    StartMenu();
    SeedCup(c.level);
    // Set after seeding, so that a lost final can share level 4 with a won one.
    League().WorldCup2022_Eliminated = c.eliminated;
    ShowBracket();
    const auto& l = League();

    EXPECT_TRUE(Bracket().ChartPanel->ActiveSelf());
    for (std::size_t slot = 0; slot < WorldCup2022GraphMenuUI::kSlots; ++slot) {
        // Stays empty for a slot whose stage has not been reached. With filledSlots at 24, slot 20
        // expects entry 4 of the second list, while slot 24 fails its bound and expects nothing.
        std::string expected;
        if (slot < 16) expected = Flag(l.WorldCup2022_Teams1[slot]);
        if (slot >= 16 && slot < c.filledSlots && slot < 24)
            expected = Flag(l.WorldCup2022_Teams2[slot - 16]);
        if (slot >= 24 && slot < c.filledSlots && slot < 28)
            expected = Flag(l.WorldCup2022_Teams3[slot - 24]);
        if (slot >= 28 && slot < c.filledSlots && slot < 30)
            expected = Flag(l.WorldCup2022_Teams4[slot - 28]);
        if (slot == 30 && c.winnerShown) expected = Flag(5);
        EXPECT_EQ(SlotSprite(slot), expected) << "slot " << slot;
        // An empty slot must also be fully transparent; an image with no sprite but full alpha
        // does not pass.
        EXPECT_EQ(Bracket().ChartTeamFlags[slot]->color.a, expected.empty() ? 0.0f : 1.0f)
            << "slot " << slot;
    }
    // The slot is checked as a number first and then as a position on screen, so a failure tells a
    // wrong choice of slot from a wrong placement.
    EXPECT_EQ(WorldCup2022GraphMenuUI::MarkerSlot(l), c.marker);
    EXPECT_TRUE(Bracket().ChartPlayerTeam->GetObject().ActiveSelf());
    EXPECT_EQ(MarkerAt(), SlotAt(c.marker));
}

// The last two rows have the same level and differ in eliminated: the winner's slot stays empty
// after a lost final and the ring falls back from slot 30 to 28.
INSTANTIATE_TEST_SUITE_P(Levels, BracketStages,
                         ::testing::Values(StageCase{"Last16", 0, false, 16, false, 0},
                                           StageCase{"QuarterFinal", 1, false, 24, false, 16},
                                           StageCase{"SemiFinal", 2, false, 28, false, 24},
                                           StageCase{"Final", 3, false, 30, false, 28},
                                           StageCase{"Champion", 4, false, 30, true, 30},
                                           StageCase{"FinalLost", 4, true, 30, false, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BracketTest, MarkerFollowsThePlayersTeamWhereverTheDrawPutIt) {
    StartMenu();
    SeedCup(2, 9);  // team 9 sits at entry 5 of the last 16 ...
    auto& l = League();
    l.WorldCup2022_Teams2 = {1, 2, 9, 3, 4, 6, 7, 8};  // ... entry 2 of the quarter-finals
    l.WorldCup2022_Teams3 = {10, 9, 11, 12};           // ... and entry 1 of the semi-finals
    ShowBracket();
    // The semi-final list starts at slot 24 and team 9 is its entry 1, so 24 + 1 = 25. A marker
    // that assumed the first entry of the stage would give 24.
    EXPECT_EQ(WorldCup2022GraphMenuUI::MarkerSlot(l), 25u);
    EXPECT_EQ(MarkerAt(), SlotAt(25));
    EXPECT_EQ(SlotSprite(25), Flag(9));
}

TEST_F(BracketTest, ANewCupClearsTheStagesTheLastOneReached) {
    StartMenu();
    SeedCup(3);
    ShowBracket();
    // Proves that the final's slot was filled, so the empty slots checked below are the result of
    // clearing.
    ASSERT_EQ(SlotSprite(28), Flag(5));

    SeedCup(0, 7);  // reset and a new draw in the same scene
    // The screen is not hidden and shown again; one frame has to be enough to pick up the new
    // draw.
    Frames(1);
    for (std::size_t slot = 16; slot < WorldCup2022GraphMenuUI::kSlots; ++slot)
        EXPECT_EQ(SlotSprite(slot), "") << "slot " << slot;
    EXPECT_EQ(MarkerAt(), SlotAt(0));
}

TEST_F(BracketTest, NextMatchPanelShowsThePairingAndKeepsTheLastOneAfterTheFinal) {
    StartMenu();
    SeedCup(3);
    League().WorldCup2022_TeamID2 = 15;
    ShowBracket();
    EXPECT_TRUE(Bracket().NextMatchPanel->ActiveSelf());
    EXPECT_TRUE(Bracket().NewLeagueButton->ActiveSelf());
    EXPECT_EQ(Bracket().TeamLogos[0]->sprite, Flag(5));
    EXPECT_EQ(Bracket().TeamLogos[1]->sprite, Flag(15));
    EXPECT_EQ(Bracket().TeamNames[0]->text, game->Content().m_Teams[5].Name);
    EXPECT_EQ(Bracket().TeamNames[1]->text, game->Content().m_Teams[15].Name);
    EXPECT_EQ(Bracket().NextText->text, "Play");

    // Only the level changes. The opponent must stay 15, while the button text and the caption
    // switch to their wording for a finished cup.
    League().WorldCup2022_Level = 4;  // the final was played; nothing recomputes the pairing
    Frames(1);
    EXPECT_TRUE(Bracket().NextMatchPanel->ActiveSelf());
    EXPECT_EQ(Bracket().TeamLogos[1]->sprite, Flag(15));
    EXPECT_EQ(Bracket().NextText->text, "Next");
    EXPECT_EQ(Bracket().NextMatchCaption->text, "Last match");
}

// The pairing is not stored: the main menu's scene, loaded again as after a restart, reads
// the cup and the bracket still shows the final's opponent, not team 0.
TEST_F(BracketTest, AfterARestartTheLastMatchIsTheFinalsPairing) {
    StartMenu();
    SeedCup(4);
    // Has to come before the scene is loaded again, as the restarted menu can only read what was
    // stored.
    League().SaveData();
    ASSERT_EQ(League().WorldCup2022_Teams4[1], 15);
    // With the pairing wiped, the 15 expected below has to be worked out from the stored final
    // list, whose entry 1 was checked above.
    League().WorldCup2022_TeamID2 = 0;  // what a restart leaves before the cup is read
    game->Start("MainMenu");
    Frames(2);
    ShowBracket();
    EXPECT_EQ(Bracket().NextMatchCaption->text, "Last match");
    EXPECT_EQ(Bracket().TeamLogos[0]->sprite, Flag(5));
    EXPECT_EQ(Bracket().TeamLogos[1]->sprite, Flag(15));
    EXPECT_EQ(Bracket().TeamNames[1]->text, game->Content().m_Teams[15].Name);
}

TEST_F(BracketTest, NoOpponentShowsAnEmptySideNotAStrayTeam) {
    StartMenu();
    SeedCup(1);
    // Here -1 stands for no opponent. It must not be used as an index into the teams; logo and
    // name are left empty instead.
    League().WorldCup2022_TeamID2 = -1;
    ShowBracket();
    EXPECT_EQ(Bracket().TeamLogos[1]->sprite, "");
    EXPECT_EQ(Bracket().TeamLogos[1]->color.a, 0.0f);
    EXPECT_EQ(Bracket().TeamNames[1]->text, "");
}

TEST_F(BracketTest, NextBeforeTheEndStoresTheMatchAndOpensMatchSetUp) {
    StartMenu();
    // Puts an object in the place of the match set-up screen, so the test can see whether it was
    // opened.
    kl::Object& setup = StandIn(&UIControl::m_MatchItemsMenuUI, "MatchItemsMenuUI");
    SeedCup(2);
    League().WorldCup2022_TeamID1 = 5;
    League().WorldCup2022_TeamID2 = 11;
    // A different type beforehand, so the check below shows that the button wrote the cup's type.
    Profile().MatchType = MatchTypes::Friendly;
    ShowBracket();
    Bracket().BtnNext();
    EXPECT_EQ(Profile().Team1ID, 5);
    EXPECT_EQ(Profile().Team2ID, 11);
    EXPECT_EQ(Profile().MatchType, MatchTypes::WorldCup2022);
    EXPECT_TRUE(setup.ActiveSelf());
    EXPECT_FALSE(Screens().m_WorldCup2022GraphMenuUI->ActiveSelf());
}

TEST_F(BracketTest, NextWithoutAnOpponentSetsUpNoMatch) {
    StartMenu();
    kl::Object& setup = StandIn(&UIControl::m_MatchItemsMenuUI, "MatchItemsMenuUI");
    SeedCup(1);
    League().WorldCup2022_TeamID2 = -1;
    // A marker value: it would become -1 if the button copied the missing opponent into the
    // profile.
    Profile().Team2ID = 3;
    ShowBracket();
    Bracket().BtnNext();
    EXPECT_EQ(Profile().Team2ID, 3);
    EXPECT_FALSE(setup.ActiveSelf());
    EXPECT_TRUE(Screens().m_WorldCup2022GraphMenuUI->ActiveSelf());
}

TEST_F(BracketTest, NextAfterTheFinalGoesToTheRewardOrTheEndScreen) {
    struct Case {
        bool eliminated;
        // Member pointers name the two screens, so that one loop body can check both outcomes with
        // the roles swapped.
        kl::Object* UIControl::*shown;
        kl::Object* UIControl::*notShown;
    };
    for (const Case c :
         {Case{false, &UIControl::m_CupRewardMenuUI, &UIControl::m_WorldCup2022EliminateMenuUI},
          Case{true, &UIControl::m_WorldCup2022EliminateMenuUI, &UIControl::m_CupRewardMenuUI}}) {
        // A new start for each round, so the screen opened by the first does not count in the
        // second.
        StartMenu();
        kl::Object& setup = StandIn(&UIControl::m_MatchItemsMenuUI, "MatchItemsMenuUI");
        SeedCup(4);
        League().WorldCup2022_Eliminated = c.eliminated;
        // No seeded team 5 here: had the button set up a match, the 20 would be overwritten.
        Profile().Team1ID = 20;
        ShowBracket();
        Bracket().BtnNext();
        EXPECT_TRUE((Screens().*c.shown)->ActiveSelf()) << c.eliminated;
        EXPECT_FALSE((Screens().*c.notShown)->ActiveSelf()) << c.eliminated;
        EXPECT_FALSE(setup.ActiveSelf());
        EXPECT_EQ(Profile().MatchType, MatchTypes::WorldCup2022);
        EXPECT_EQ(Profile().Team1ID, 20) << "no match to set up";
    }
}

TEST_F(BracketTest, ResetClosesTheStoredCupAndKeepsItsLists) {
    StartMenu();
    kl::Object& menu = StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
    SeedCup(2);
    // Stores the cup while it is still open, so the later read shows the reset's own write and the
    // lists have something in the store to keep.
    League().SaveData();
    ShowBracket();
    const int saves = Store().SaveCount();
    Bracket().BtnResetCup();
    EXPECT_FALSE(League().HaveSavedWorldCup2022);
    // The fallback of -1 tells a stored 0 from a key that is not there.
    EXPECT_EQ(Store().GetInt("HaveSavedWorldCup2022", -1), 0) << "saved at once";
    EXPECT_GT(Store().SaveCount(), saves);
    // Resetting only drops the flag that a cup exists. The level and the drawn lists stay as they
    // were, in memory and in the store.
    EXPECT_EQ(League().WorldCup2022_Level, 2);
    EXPECT_EQ(Store().GetInt("WorldCup2022_Teams3-0"), League().WorldCup2022_Teams3[0]);
    EXPECT_TRUE(menu.ActiveSelf());
    EXPECT_FALSE(Screens().m_WorldCup2022GraphMenuUI->ActiveSelf());
}

TEST_F(BracketTest, BackReturnsToTheMainMenuAndEscapePressesIt) {
    StartMenu();
    kl::Object& menu = StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
    SeedCup(0);
    ShowBracket();
    TapKey(SDLK_ESCAPE);
    EXPECT_TRUE(menu.ActiveSelf());
    EXPECT_FALSE(Screens().m_WorldCup2022GraphMenuUI->ActiveSelf());
    // Leaving by back and the reset button both end in the main menu; this flag is what sets them
    // apart.
    EXPECT_TRUE(League().HaveSavedWorldCup2022) << "leaving is not resetting";
}

TEST_F(BracketTest, DebugControlIsHiddenInNormalPlay) {
    for (const bool debug : {false, true}) {
        // The argument switches debug play on or off, and the button's visibility must follow it
        // in both directions.
        StartMenu(debug);
        SeedCup(0);
        ShowBracket();
        EXPECT_EQ(Bracket().DebugButton->ActiveSelf(), debug);
    }
}

TEST_F(BracketTest, DebugControlRecordsTheMatchAndReloadsTheMenuScene) {
    StartMenu(true);
    SeedCup(1);
    // The pairing is set by hand, so the teams copied to the profile and the winner entered in the
    // next stage are known.
    League().WorldCup2022_TeamID1 = 5;
    League().WorldCup2022_TeamID2 = 4;
    ShowBracket();
    const int loads = SceneLoads();
    const int saves = Store().SaveCount();
    Bracket().DebugMatchResults();
    EXPECT_EQ(Profile().Team1ID, 5);
    EXPECT_EQ(Profile().Team2ID, 4);
    EXPECT_EQ(Profile().MatchType, MatchTypes::WorldCup2022);
    EXPECT_TRUE(Profile().PlayedCupMatch);
    // At least two saves, one for the cup and one for the profile. They are counted before the
    // next frame, so they cannot come from the reloaded scene.
    EXPECT_GE(Store().SaveCount(), saves + 2) << "cup and profile saved before the scene changes";
    EXPECT_EQ(League().WorldCup2022_Level, 2) << "a 2-1 win in the quarter-final";
    // Winning moves team 5 from the quarter-finals, level 1, to entry 0 of the semi-final list,
    // and the level rises to 2.
    EXPECT_EQ(League().WorldCup2022_Teams3[0], 5);
    EXPECT_EQ(League().WorldCup2022_TeamID1, 5);
    EXPECT_EQ(Store().GetInt("WorldCup2022_Level"), 2) << "saved";
    Frames(1);
    EXPECT_EQ(SceneLoads(), loads + 1);
    EXPECT_EQ(game->Engine().ActiveScene()->Name(), "MainMenu");
}

TEST_F(BracketTest, DebugControlAfterTheFinalGoesOnToTheReward) {
    StartMenu(true);
    // At level 4 the cup is over and the player is not marked as eliminated, so the control has to
    // act like the next button and lead to the reward.
    SeedCup(4);
    ShowBracket();
    const int loads = SceneLoads();
    Bracket().DebugMatchResults();
    Frames(1);
    EXPECT_EQ(SceneLoads(), loads) << "no match is left to record";
    EXPECT_EQ(League().WorldCup2022_Level, 4);
    EXPECT_TRUE(Screens().m_CupRewardMenuUI->ActiveSelf());
}

}  // namespace
