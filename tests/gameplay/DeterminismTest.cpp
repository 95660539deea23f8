#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ios>
#include <sstream>
#include <string>

#include "app/KicklineGame.h"
#include "app/MatchSimulator.h"
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "platform/core/Context.h"
#include "platform/core/Scene.h"

namespace {

using Brivo::Kickline::App::KicklineGame;

/// FNV-1a over whole numbers, so the fingerprint does not depend on how floats are printed.
class Fingerprint {
public:
    void Add(std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            m_Hash ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
            m_Hash *= 1099511628211ull;
        }
    }
    /// Hundredths of a unit: the last bits of a float may differ between compilers, whole
    /// hundredths do not.
    void AddRounded(float v) { Add(std::llround(static_cast<double>(v) * 100.0)); }
    std::uint64_t Value() const { return m_Hash; }

private:
    std::uint64_t m_Hash = 1469598103934665603ull;
};

/// Plays one computer-against-computer match and hashes what it produced: the score, every
/// goal with its time, the kick-offs, the shots and where the ball and both characters ended.
/// `presenting` false skips what is only shown, as the simulator does.
std::uint64_t PlayAndHash(unsigned seed, bool presenting = true) {
    KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    KicklineGame game(kl::Services::ForTests(seed), options);
    game.Engine().Ctx().SetPresenting(presenting);
    const auto result = Brivo::Kickline::App::SimulateMatch(game);
    EXPECT_TRUE(result.finished);

    Fingerprint f;
    for (const int goals : result.score)
        f.Add(goals);
    for (const auto& goal : result.goals) {
        f.Add(goal.side);
        f.AddRounded(goal.time);
    }
    for (const int kickoff : result.kickoffs)
        f.Add(kickoff);
    for (const auto& side : result.shots)
        for (const int shots : side)
            f.Add(shots);
    kl::Scene& scene = *game.Engine().ActiveScene();
    const auto ball =
        scene.FindComponent<Brivo::Kickline::Gameplay::Ball>()->GetObject().Position();
    f.AddRounded(ball.x);
    f.AddRounded(ball.y);
    for (auto* p : scene.FindComponent<Brivo::Kickline::Gameplay::GameControl>()->m_Players) {
        f.AddRounded(p->GetObject().Position().x);
        f.AddRounded(p->GetObject().Position().y);
    }
    return f.Value();
}

std::string Hex(std::uint64_t v) {
    std::ostringstream s;
    s << "0x" << std::hex << v;
    return s.str();
}

// Update only on a deliberate change of the simulation (physics, steering, frame order, draws),
// and raise Gameplay::MatchRules::kVersion with it: recordings of the old rules no longer play.
constexpr std::uint64_t kSeed11Match = 0x2fefea9037c6403aull;

TEST(Determinism, ASeededMatchPlaysTheSameEveryTime) {
    const std::uint64_t first = PlayAndHash(11);
    EXPECT_EQ(first, PlayAndHash(11)) << "the seed must decide everything";
    EXPECT_NE(first, PlayAndHash(12)) << "the seed must matter";
}

TEST(Determinism, SkippingWhatIsOnlyShownPlaysTheSameMatch) {
    // Poses, shadows, trails, effects, the camera and the match display never steer the match.
    for (const unsigned seed : {11u, 12u, 13u})
        EXPECT_EQ(PlayAndHash(seed, false), PlayAndHash(seed, true)) << "seed " << seed;
}

TEST(Determinism, ASeededMatchPlaysAsItAlwaysHas) {
    const std::uint64_t hash = PlayAndHash(11);
    EXPECT_EQ(hash, kSeed11Match) << "seed 11 now plays a different match (" << Hex(hash)
                                  << "); if the simulation was changed on purpose, pin the "
                                     "new value and raise MatchRules::kVersion";
}

}  // namespace
