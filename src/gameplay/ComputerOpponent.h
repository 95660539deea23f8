#pragma once

#include <cstdint>
#include <deque>

#include "gameplay/Difficulty.h"
#include "gameplay/Player.h"
#include "platform/core/Vec.h"

namespace kl {
class Random;
}

namespace Brivo::Kickline::Gameplay {

/// The computer's steering at one difficulty level. Normal applies `Player::ComputerRules` to
/// what it sees this frame and nothing else. Easy sees the ball as it was a moment ago and
/// shoots a little off line. Hard runs to where a ball in the air will come down and picks the
/// shot whose flight enters the goal. At every level a ball left lying in the half it attacks
/// is gone for once it has lain there `kStillSeconds`, so an idle person cannot stall a match.
class ComputerOpponent {
public:
    /// How long a still ball may lie in the attacked half before the computer goes for it.
    static constexpr double kStillSeconds = 2.0;
    /// Slower than this (units a second) and at most `kStillHeight` above its resting height,
    /// the ball counts as lying still.
    static constexpr float kStillSpeed = 4.0f;
    static constexpr float kStillHeight = 4.0f;

    /// How late the easy computer sees the ball.
    static constexpr double kReactionSeconds = 0.3;
    /// The easy computer's shots leave up to this many degrees off their line.
    static constexpr float kAimErrorDegrees = 14.0f;
    /// A hard shot must pass the goal line at least this far under the bar.
    static constexpr float kBarMargin = 4.0f;
    /// The hard computer jumps only for a ball at most this far above it.
    static constexpr float kHighestJump = 32.0f;

    /// What the computer knows in one frame.
    struct View {
        kl::Vec2 self;
        kl::Vec2 ball;
        kl::Vec2 ballVelocity;
        int attackDir = 1;
        bool isShooting = false;
        double time = 0.0;
        /// The ball's acceleration downwards (positive), and its height when it lies on the
        /// ground.
        float ballGravity = 75.0f;
        float ballRestHeight = 2.5f;
    };

    explicit ComputerOpponent(Difficulty level = Difficulty::Normal) : m_Level(level) {}

    Difficulty Level() const { return m_Level; }

    /// One frame's decision. A requested shot carries its shot type; `random` gives normal's
    /// and easy's coin toss between the two kinds.
    Player::Decision Decide(const View& view, kl::Random& random);
    /// Degrees the shot starting now leaves off its line (0 except for easy).
    float AimError(kl::Random& random) const;

    /// Where a ball at `ball` flying with `velocity` under `gravity` first comes down to
    /// `restHeight`, bouncing off the walls at +-`wall`; its x now when it is not in the air.
    static float LandingX(kl::Vec2 ball, kl::Vec2 velocity, float gravity, float restHeight,
                          float wall);
    /// Height at the attacked goal line of a shot of `shotType` struck at `ball`, or a large
    /// negative value when it comes down before reaching it.
    static float HeightAtGoal(kl::Vec2 ball, int attackDir, std::int32_t shotType, float gravity);
    /// The hard computer's shot for a ball at `ball`: the kind whose flight passes the goal
    /// line under the bar, the faster one when both do, the lower one when neither does.
    static std::int32_t ChooseShot(kl::Vec2 ball, int attackDir, float gravity);

private:
    /// The ball as the easy computer sees it: where it was `kReactionSeconds` ago.
    kl::Vec2 SeenBall(const View& view);
    /// True once the ball has lain still in the attacked half for `kStillSeconds`.
    bool LeftLying(const View& view);
    /// The rules for this frame, towards `ball`: the usual ones, or a chase of a ball left lying.
    static Player::Decision Rules(const View& view, kl::Vec2 ball, bool chase);

    Difficulty m_Level;
    /// When the ball began to lie still in the attacked half, and the last frame seen.
    double m_StillSince = -1.0;
    double m_LastSeen = -1.0;
    struct Sample {
        double time;
        kl::Vec2 ball;
    };
    std::deque<Sample> m_History;
};

}  // namespace Brivo::Kickline::Gameplay
