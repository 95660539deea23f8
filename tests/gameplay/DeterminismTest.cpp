#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "app/KicklineGame.h"
#include "app/MatchSimulator.h"
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "platform/core/Scene.h"

namespace {

using Brivo::Kickline::App::KicklineGame;

// FNV-1a over the bits of the ball's and the characters' final positions and the score.
std::uint64_t PlayAndHash(unsigned seed) {
    KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    KicklineGame game(kl::Services::ForTests(seed), options);
    const auto result = Brivo::Kickline::App::SimulateMatch(game);
    EXPECT_TRUE(result.finished);
    kl::Scene& scene = *game.Engine().ActiveScene();
    auto& gc = *scene.FindComponent<Brivo::Kickline::Gameplay::GameControl>();
    std::vector<float> state{
        scene.FindComponent<Brivo::Kickline::Gameplay::Ball>()->GetObject().Position().x,
        scene.FindComponent<Brivo::Kickline::Gameplay::Ball>()->GetObject().Position().y};
    for (auto* p : gc.m_Players) {
        state.push_back(p->GetObject().Position().x);
        state.push_back(p->GetObject().Position().y);
    }
    state.push_back(static_cast<float>(gc.m_PlayersScore[0]));
    state.push_back(static_cast<float>(gc.m_PlayersScore[1]));
    std::uint64_t h = 1469598103934665603ull;
    for (float f : state) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    return h;
}

TEST(Determinism, ASeededMatchPlaysTheSameEveryTime) {
    // Any change to the simulation (physics, steering, the frame order, the random draws) shows
    // here as a different hash; the seed must decide everything.
    EXPECT_EQ(PlayAndHash(11), PlayAndHash(11));
    EXPECT_NE(PlayAndHash(11), PlayAndHash(12)) << "the seed must matter";
}

}  // namespace
