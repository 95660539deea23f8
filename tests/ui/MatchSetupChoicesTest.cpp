/*
 * Checks the two opponent choices on match set-up, difficulty level and number of players. Clicks
 * on their arrows have to change the profile, the text on screen and the settings store together,
 * without a separate save. The level suite sets a starting level, makes one click and checks all
 * three; the player test goes there and back with a reload in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Context.h"
#include "platform/store/SettingsStore.h"
#include "platform/widgets/Text.h"
#include "ui/MatchItemsMenuUI.h"
#include "ui/MatchSetupFixture.h"
#include "ui/UIControl.h"

namespace {

using Brivo::Kickline::UI::MatchItemsMenuUI;

// Ends in a slash, so a button name can be appended to give the full path.
const std::string kLevel = "OpponentRow/LevelRow/LevelArrows/";
const std::string kPlayers = "OpponentRow/PlayersRow/PlayersArrows/";

// One click from a given level. The stored numbers don't follow the order shown: stepping up from
// Easy goes from 1 to 0, and from there to 2.
struct LevelWalk {
    const char* start;  // shown level before the clicks
    int stored;
    const char* click;  // "PreLevel" or "NextLevel"
    int storedAfter;
    const char* shownAfter;
    bool preShown;  // arrows after the click
    bool nextShown;
};

class SetupLevels : public MatchSetupFixture, public ::testing::WithParamInterface<LevelWalk> {};

// Easy (1) < normal (0) < hard (2); the arrow at an end is hidden.
TEST_P(SetupLevels, WalkEasyNormalHardAndSaveAtOnce) {
    const LevelWalk& c = GetParam();
    ShowSetup();
    // Set after the show, since the first show reloads the profile.
    Profile().DifficultyLevel = c.stored;
    Frames(1);
    kl::Object* screen = Screens().m_MatchItemsMenuUI;
    EXPECT_EQ(SetupScreen().m_Level->text, c.start);
    Click(screen, kLevel + c.click);
    EXPECT_EQ(Profile().DifficultyLevel, c.storedAfter);
    // Read from the store rather than the profile, which would hold the new level even if nothing
    // had been saved.
    EXPECT_EQ(Ctx().store().GetInt("DifficultyLevel"), c.storedAfter) << "saved at once";
    EXPECT_EQ(SetupScreen().m_Level->text, c.shownAfter);
    EXPECT_EQ(Shown(screen, kLevel + "PreLevel"), c.preShown);
    EXPECT_EQ(Shown(screen, kLevel + "NextLevel"), c.nextShown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupLevels,
    ::testing::Values(LevelWalk{"Normal", 0, "PreLevel", 1, "Easy", false, true},
                      LevelWalk{"Normal", 0, "NextLevel", 2, "Hard", true, false},
                      LevelWalk{"Easy", 1, "NextLevel", 0, "Normal", true, true},
                      LevelWalk{"Hard", 2, "PreLevel", 0, "Normal", true, true},
                      // A damaged stored level plays and shows as normal.
                      LevelWalk{"Normal", 9, "NextLevel", 2, "Hard", true, false}));

TEST_F(MatchSetupFixture, PlayersSwapBetweenOneAndTwoAndComeBackAfterALoad) {
    ShowSetup();
    kl::Object* screen = Screens().m_MatchItemsMenuUI;
    EXPECT_EQ(Profile().Team2Control, 0) << "a fresh profile plays the computer";
    EXPECT_EQ(SetupScreen().m_Players->text, "1 player");
    Click(screen, kPlayers + "PlayersRight");
    EXPECT_EQ(SetupScreen().m_Players->text, "2 players");
    EXPECT_EQ(Ctx().store().GetInt("Team2Control"), 1);
    // Overwrites the value in memory only, so the 1 found after loading can't be a leftover and
    // has to come from the store.
    Profile().Team2Control = 0;
    Profile().LoadData();
    EXPECT_EQ(Profile().Team2Control, 1) << "the choice is stored";
    // The left arrow undoes the right one, and the way back is saved too.
    Click(screen, kPlayers + "PlayersLeft");
    EXPECT_EQ(SetupScreen().m_Players->text, "1 player");
    EXPECT_EQ(Ctx().store().GetInt("Team2Control"), 0);
}

}  // namespace
