#include <gtest/gtest.h>

#include <array>

#include "gameplay/MatchFixture.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"
#include "ui/MatchEndMenuUI.h"

namespace {

using Brivo::Kickline::Gameplay::GameControl;
using Brivo::Kickline::UI::MatchEndMenuUI;
namespace MatchTypes = Brivo::Kickline::Catalog::MatchTypes;

/// A match of `matchType` between teams 3 and 9, set up as 5 minutes, played to full time.
class MatchEndPlayAgain : public MatchFixture {
protected:
    void PlayToFullTime(std::int32_t matchType) {
        StartMatch();
        auto& profile = game->Profile();
        profile.MatchType = matchType;
        profile.Team1ID = 3;
        profile.Team2ID = 9;
        profile.MatchMaxTime = 5;
        game->Start("Scene1");
        Frames(1);
        Control().m_PlayersScore = {2, 1};
        Control().MatchTime = 0.01f;
        Frames(3);
        ASSERT_TRUE(Screens().m_MatchEndMenuUI->ActiveSelf());
    }
    bool Shown(const char* control) {
        const kl::Object* o = Screens().m_MatchEndMenuUI->Find(control);
        return o && o->ActiveInHierarchy();
    }
    MatchEndMenuUI& End() { return *game->Engine().ActiveScene()->FindComponent<MatchEndMenuUI>(); }
};

// After a friendly the end screen offers Play again beside Next, and it starts a fresh match of
// the same teams and set-up.
TEST_F(MatchEndPlayAgain, AFriendlyIsPlayedAgainFromKickOff) {
    PlayToFullTime(MatchTypes::Friendly);
    EXPECT_TRUE(Shown("Panel/PlayAgain"));
    EXPECT_TRUE(Shown("Panel/NextInRow"));
    EXPECT_FALSE(Shown("Panel/Next")) << "one Next at a time";
    const GameControl* finished = &Control();

    End().PlayAgain();
    Frames(2);
    EXPECT_EQ(game->Engine().ActiveScene()->Name(), "Scene1");
    auto& gc = Control();
    EXPECT_NE(&gc, finished) << "a new match, not the old one resumed";
    EXPECT_EQ(gc.m_GameState, GameControl::kStatePlaying);
    EXPECT_EQ(gc.m_PlayersScore, (std::array<std::int32_t, 2>{0, 0}));
    EXPECT_FLOAT_EQ(gc.MatchLimitTime, 67.0f) << "the same length";
    EXPECT_FALSE(Screens().m_MatchEndMenuUI->ActiveSelf());
    EXPECT_EQ(game->Profile().Team1ID, 3);
    EXPECT_EQ(game->Profile().Team2ID, 9);
    EXPECT_EQ(game->Engine().Ctx().time().timeScale, 1.0);
}

// A daily match has used its day and a cup match must be recorded: Next alone, and Play again
// does nothing even if called.
TEST_F(MatchEndPlayAgain, NotOfferedAfterADailyOrACupMatch) {
    for (const std::int32_t type : {MatchTypes::DailyMatch, MatchTypes::WorldCup2022}) {
        SCOPED_TRACE(type);
        PlayToFullTime(type);
        EXPECT_FALSE(Shown("Panel/PlayAgain"));
        EXPECT_FALSE(Shown("Panel/NextInRow"));
        EXPECT_TRUE(Shown("Panel/Next"));
        const GameControl* finished = &Control();
        End().PlayAgain();
        Frames(2);
        EXPECT_EQ(&Control(), finished);
        EXPECT_TRUE(Screens().m_MatchEndMenuUI->ActiveSelf());
    }
}

}  // namespace
