/*
 * Checks that a loader component placed in a scene fills a profile and a World Cup object from one
 * settings store during the first frame, and that a null pointer to either does not stop the other
 * load. The store is filled through a separate, short-lived LeagueControl, so the league under
 * test can get its values only by loading them.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"
#include "scenes/DataStorageLoader.h"
#include "tournament/LeagueControl.h"

namespace Brivo::Kickline::Catalog {
namespace {

class DataStorageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        kl::SettingsStore& store = engine.Ctx().store();
        store.SetInt("Coin", 42);
        LeagueControl drawn{&store};
        // Must be set before the draw, which puts this team at entry 0 of the last 16; the first
        // test reads that 5 back.
        drawn.WorldCup2022_PlayerTeamID = 5;
        drawn.CreateWorldCup2022();
        drawn.HaveSavedWorldCup2022 = true;
        drawn.SaveData();
        profile.m_Store = &store;
        league.m_Store = &store;
    }

    /// Builds a scene with one loader wired to `p` and `l`, and runs one frame.
    void RunLoaderScene(DataStorage* p, LeagueControl* l) {
        engine.Scenes().Register("T", [p, l](kl::Scene& s) {
            auto& loader = s.CreateObject("Loader").AddComponent<DataStorageLoader>();
            loader.m_DataStorage = p;
            loader.m_LeagueControl = l;
        });
        engine.Scenes().LoadNow("T");
        engine.Frame(1.0 / 60);
    }

    // Declared before profile and league, so it is destroyed after them: both keep a pointer to
    // its store.
    kl::Engine engine{kl::Services::ForTests()};
    DataStorage profile;
    LeagueControl league;
};

TEST_F(DataStorageLoaderTest, StartLoadsTheProfileAndTheWorldCup) {
    RunLoaderScene(&profile, &league);
    EXPECT_EQ(profile.Coin, 42);
    EXPECT_EQ(profile.Unlocks_Fields, (std::vector<bool>{true, true}));
    EXPECT_TRUE(league.HaveSavedWorldCup2022);
    EXPECT_EQ(league.WorldCup2022_Teams1[0], 5);
}

TEST_F(DataStorageLoaderTest, WithoutAProfileStillLoadsTheWorldCup) {
    RunLoaderScene(nullptr, &league);
    EXPECT_TRUE(league.HaveSavedWorldCup2022);
}

TEST_F(DataStorageLoaderTest, WithoutAWorldCupStillLoadsTheProfile) {
    RunLoaderScene(&profile, nullptr);
    EXPECT_EQ(profile.Coin, 42);
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
