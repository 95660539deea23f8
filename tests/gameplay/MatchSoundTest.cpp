/*
 * Plays one match from kick-off to full time and checks which clips are started and in what order.
 * The test audio records the clips, and Played() lists their names from first to last, so an extra
 * or missing sound changes the list.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "gameplay/PlayFixture.h"
#include "platform/audio/RecordingAudio.h"

namespace {

using Brivo::Kickline::Gameplay::GameControl;

class MatchSoundTest : public PlayFixture {
protected:
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& s : Audio().shots)
            names.push_back(s.clip);
        return names;
    }
    // The cast is unchecked and relies on the test services supplying the recording audio.
    kl::RecordingAudio& Audio() {
        return static_cast<kl::RecordingAudio&>(*game->Engine().Ctx().audio());
    }
};

TEST_F(MatchSoundTest, WhistleAtKickOffsAndFullTimeKickOnTheStrikeCheerOnTheGoal) {
    StartPlay(7, 1, -1);
    EXPECT_EQ(Audio().music, "MatchAmbience");
    EXPECT_EQ(Played(), (std::vector<std::string>{"Whistle"})) << "the kick-off";

    // Side 1 shoots low into an open goal.
    Player& shooter = Side(0);
    Side(1).GetObject().SetActive(false);
    PlaceStill(shooter, {-12.0f, 0.0f, 0.0f});
    Seconds(0.2);
    HoldBallAt(shooter.GetObject().Position() + kl::Vec3{6.0f, 3.0f, 0.0f});
    shooter.m_ShotType = 0;
    KeyDown(SDLK_m);
    Frames(1);
    ASSERT_TRUE(shooter.m_IsShooting);
    KeyUp(SDLK_m);
    EXPECT_EQ(Played().size(), 1u) << "the kick sounds on the strike, not on the wind-up";
    auto& gc = Control();
    for (int frame = 0; frame < 360 && gc.m_PlayersScore[0] == 0; ++frame)
        Frames(1);
    ASSERT_EQ(gc.m_PlayersScore[0], 1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Whistle", "Kick", "Cheer"}));
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(Played().back(), "Whistle") << "the restart";

    // Without this the restart's whistle would still be the last entry and would pass the check
    // below even if full time were silent.
    Audio().shots.clear();
    Seconds(41.0);
    ASSERT_EQ(gc.m_GameState, GameControl::kStateOver);
    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().back(), "Whistle") << "full time";
}

}  // namespace
