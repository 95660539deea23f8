#include "gameplay/ComputerOpponent.h"

#include <cmath>
#include <limits>

#include "gameplay/PitchGeometry.h"
#include "platform/core/Random.h"

namespace Brivo::Kickline::Gameplay {
namespace {

// A ball this little above its resting height, or this slow upwards, counts as on the ground.
constexpr float kInAirHeight = 1.0f;
constexpr float kBelowGround = -1000.0f;
// Frames further apart than this (a goal, the end, a pause) start the watch of a still ball
// again rather than counting the time nobody steered.
constexpr double kWatchGap = 0.5;

}  // namespace

float ComputerOpponent::LandingX(kl::Vec2 ball, kl::Vec2 velocity, float gravity, float restHeight,
                                 float wall) {
    const float above = ball.y - restHeight;
    if (above <= kInAirHeight || gravity <= 0.0f) return ball.x;
    // above + vy t - g t^2 / 2 = 0, the later root.
    const float t =
        (velocity.y + std::sqrt(velocity.y * velocity.y + 2.0f * gravity * above)) / gravity;
    float x = ball.x + velocity.x * t;
    // Folded back off the walls, as the ball would bounce.
    for (int i = 0; i < 4 && std::fabs(x) > wall; ++i)
        x = x > 0.0f ? 2.0f * wall - x : -2.0f * wall - x;
    return x;
}

float ComputerOpponent::HeightAtGoal(kl::Vec2 ball, int attackDir, std::int32_t shotType,
                                     float gravity) {
    const kl::Vec2 v = Player::StrikeVelocity(ball, attackDir, shotType);
    const float run = PitchGeometry::kGoalLine * static_cast<float>(attackDir) - ball.x;
    if (v.x == 0.0f || run / v.x < 0.0f) return kBelowGround;
    const float t = run / v.x;
    return ball.y + v.y * t - 0.5f * gravity * t * t;
}

std::int32_t ComputerOpponent::ChooseShot(kl::Vec2 ball, int attackDir, float gravity) {
    const float top = PitchGeometry::kCrossbar - kBarMargin;
    std::int32_t best = 0;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (std::int32_t type = 0; type < 2; ++type) {
        const float h = HeightAtGoal(ball, attackDir, type, gravity);
        // In the mouth, higher is better: a character on the ground blocks the low ones. Over
        // the bar is worse than along the ground.
        const float score = h > top ? -(h - top) - 100.0f : h < 0.0f ? h * 0.01f : h;
        if (score > bestScore) {
            bestScore = score;
            best = type;
        }
    }
    return best;
}

kl::Vec2 ComputerOpponent::SeenBall(const View& view) {
    m_History.push_back({view.time, view.ball});
    // Keep the newest sample that is old enough, and everything after it.
    while (m_History.size() > 1 && view.time - m_History[1].time >= kReactionSeconds)
        m_History.pop_front();
    // A jump back in time (a new match on the same character) starts the memory again.
    if (m_History.front().time > view.time) {
        m_History.clear();
        m_History.push_back({view.time, view.ball});
    }
    return m_History.front().ball;
}

bool ComputerOpponent::LeftLying(const View& view) {
    const bool gap =
        m_LastSeen < 0.0 || view.time < m_LastSeen || view.time - m_LastSeen > kWatchGap;
    m_LastSeen = view.time;
    const bool still = Player::Sign(view.ball.x) == view.attackDir &&
                       view.ballVelocity.Length() < kStillSpeed &&
                       view.ball.y - view.ballRestHeight <= kStillHeight;
    if (!still) {
        m_StillSince = -1.0;
        return false;
    }
    if (gap || m_StillSince < 0.0) m_StillSince = view.time;
    return view.time - m_StillSince >= kStillSeconds;
}

Player::Decision ComputerOpponent::Rules(const View& view, kl::Vec2 ball, bool chase) {
    return chase ? Player::ChaseRules(view.self, ball, view.isShooting)
                 : Player::ComputerRules(view.self, ball, view.attackDir, view.isShooting);
}

Player::Decision ComputerOpponent::Decide(const View& view, kl::Random& random) {
    Player::Decision d;
    const bool chase = LeftLying(view);
    switch (m_Level) {
        case Difficulty::Normal:
            d = Rules(view, view.ball, chase);
            if (d.shoot) d.shotType = random.Range(0, 2);
            return d;
        case Difficulty::Easy: {
            d = Rules(view, SeenBall(view), chase);
            if (d.shoot) d.shotType = random.Range(0, 2);
            return d;
        }
        case Difficulty::Hard: {
            // Run to where the ball comes down, not to where it is now.
            const float landing = LandingX(view.ball, view.ballVelocity, view.ballGravity,
                                           view.ballRestHeight, PitchGeometry::kWall);
            d = Rules(view, {landing, view.ball.y}, chase);
            // A ball far overhead is waited for under it, not jumped at.
            if (d.jump && view.ball.y > view.self.y + kHighestJump) d.jump = false;
            if (d.shoot) d.shotType = ChooseShot(view.ball, view.attackDir, view.ballGravity);
            return d;
        }
    }
    return d;
}

float ComputerOpponent::AimError(kl::Random& random) const {
    if (m_Level != Difficulty::Easy) return 0.0f;
    return (2.0f * random.Value() - 1.0f) * kAimErrorDegrees;
}

}  // namespace Brivo::Kickline::Gameplay
