#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <memory>

#include "app/KicklineGame.h"
#include "catalog/Content.h"
#include "gameplay/GameControl.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/TestDevice.h"
#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"
#include "ui/MainMenuUI.h"
#include "ui/MatchEndMenuUI.h"
#include "ui/PauseMenuUI.h"

namespace {

using Brivo::Kickline::App::KicklineGame;
using Brivo::Kickline::UI::MainMenuUI;

/// The whole daily round trip in the real game: the main menu picks today's fixture, the match
/// ends with a given score, its Next goes back, and the menu that comes back knows it was played.
class DailyMatchFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        kl::Services services = kl::Services::ForTests();
        auto& device = static_cast<kl::TestDevice&>(*services.device);
        device.now.day = 15;
        device.now.dayOfYear = 200;
        device.now.year = 2031;
        KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        game = std::make_unique<KicklineGame>(std::move(services), options);
        game->Start("MainMenu");
        Frame();
    }
    void Frame() { game->Engine().Frame(1.0 / 60.0); }
    MainMenuUI& Menu() { return *game->Engine().ActiveScene()->FindComponent<MainMenuUI>(); }
    kl::SettingsStore& Store() { return game->Engine().Ctx().store(); }

    /// Presses today's fixture on the main menu and kicks off.
    void StartDaily() {
        Menu().BtnDailyMatch();
        game->Start("Scene1");
        Frame();
    }
    template <typename T>
    T& InMatch() {
        T* found = game->Engine().ActiveScene()->FindComponent<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    /// Ends the running match at `score` and presses Next on the match-end screen `presses`
    /// times before the main menu comes back.
    void EndWith(std::array<std::int32_t, 2> score, int presses = 1) {
        InMatch<Brivo::Kickline::Gameplay::GameControl>().m_PlayersScore = score;
        auto& end = InMatch<Brivo::Kickline::UI::MatchEndMenuUI>();
        end.GetObject().SetActive(true);
        for (int i = 0; i < presses; ++i)
            end.Next();
        BackToMenu();
    }
    void BackToMenu() {
        Frame();  // the main menu is loaded at the end of this frame
        Frame();  // and starts in this one
        ASSERT_EQ(game->Engine().ActiveScene()->Name(), "MainMenu");
    }
    /// Plays today's fixture to `score` and presses Next on the match-end screen.
    void PlayDaily(std::array<std::int32_t, 2> score) {
        StartDaily();
        EndWith(score);
    }
    /// A profile that has not played today's fixture, holding `coins`.
    void FreshDay(std::int32_t coins = 0) {
        Store().SetInt("LastDailyMatch_Year", 0);
        Store().SetInt("LastDailyMatch_CalendarYear", 0);
        Store().SetInt("Coin", coins);
        game->Profile().LoadData();
    }

    std::unique_ptr<KicklineGame> game;
};

TEST_F(DailyMatchFlowTest, APlayedFixtureIsMarkedAndOnlyAWinPays) {
    const auto reward = game->Content().m_DailyMatches[15].m_Reward;
    ASSERT_GT(reward, 0);
    EXPECT_TRUE(Menu().m_DailyMatchPanel->ActiveSelf());
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::array<std::int32_t, 2> score;
        std::int32_t before;
        std::int32_t coins;
    };
    const Case cases[] = {
        {{0, 1}, 0, 0},
        {{1, 1}, 0, 0},
        {{2, 1}, 0, reward},
        // A full purse stays full: the reward is earned like every other coin, never wrapped.
        {{2, 1}, 2'147'483'600, kMost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.score[0] << "-" << c.score[1] << " from " << c.before);
        FreshDay(c.before);
        PlayDaily(c.score);
        EXPECT_EQ(Store().GetInt("LastDailyMatch_Year"), 200);
        EXPECT_EQ(Store().GetInt("LastDailyMatch_CalendarYear"), 2031);
        EXPECT_EQ(Store().GetInt("Coin"), c.coins);
        EXPECT_FALSE(Menu().m_DailyMatchPanel->ActiveSelf()) << "played today: panel away";
        EXPECT_TRUE(Menu().m_DailyDonePanel->ActiveSelf());
    }
}

// The day is used up at kick-off, whichever way the match is left: leaving through the pause
// screen cannot keep the card for another try, and a replay (the pause screen's, on a used day)
// plays for nothing. Only the match that used the day pays, and only once.
TEST_F(DailyMatchFlowTest, TheDayIsUsedAtKickOffAndOnlyThatMatchPays) {
    using Brivo::Kickline::UI::PauseMenuUI;
    const auto reward = game->Content().m_DailyMatches[15].m_Reward;
    struct Case {
        const char* way;
        std::function<void()> play;
        std::int32_t coins;
    };
    const Case cases[] = {
        {"left through the pause screen",
         [&] {
             InMatch<Brivo::Kickline::Gameplay::GameControl>().PauseGame();
             Frame();
             InMatch<PauseMenuUI>().BtnExit();
             BackToMenu();
         },
         0},
        {"replayed from the pause screen and won",
         [&] {
             InMatch<Brivo::Kickline::Gameplay::GameControl>().PauseGame();
             InMatch<PauseMenuUI>().BtnRematch();
             Frame();
             Frame();
             ASSERT_EQ(game->Engine().ActiveScene()->Name(), "Scene1");
             EndWith({3, 0});
         },
         0},
        {"won, Next pressed twice",
         [&] {
             EndWith({2, 1}, 2);
         },
         reward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        FreshDay();
        StartDaily();
        EXPECT_EQ(Store().GetInt("LastDailyMatch_Year"), 200) << "saved at kick-off";
        EXPECT_EQ(Store().GetInt("LastDailyMatch_CalendarYear"), 2031);
        c.play();
        EXPECT_EQ(Store().GetInt("Coin"), c.coins);
        EXPECT_FALSE(Menu().m_DailyMatchPanel->ActiveSelf()) << "the card is used";
        EXPECT_TRUE(Menu().m_DailyDonePanel->ActiveSelf());
    }
}

}  // namespace
