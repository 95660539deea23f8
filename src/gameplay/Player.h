#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace kl {
class Animator;
class Rigidbody2D;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
class GameSettings;
}  // namespace Brivo::Kickline::Catalog
namespace Brivo::Kickline::UI {
class Joystick;
}

namespace Brivo::Kickline::Gameplay {

class Ball;
class ComputerOpponent;
class PlayerPhysics;

/// One team's character on the pitch: builds its body, is steered by the person's commands or
/// by the computer's rules, shoots when the ball is close and drives its body's animation.
class Player : public kl::Component {
public:
    static constexpr float kShotReach = 10.0f;

    /// What the character may do: anything in open play; in a penalty kick the kicker only
    /// shoots from the spot and the defender moves and jumps but does not shoot.
    enum class Role { Open, Kicker, Keeper };

    /// One frame's steering: what the character is told to do.
    struct Decision {
        kl::Vec2 input{};
        bool jump = false;
        bool shoot = false;
        /// The shot type the command sets; -1 keeps the character's own.
        std::int32_t shotType = -1;
        /// Stand facing the attack direction (the computer at its home spot).
        bool faceAttack = false;
    };

    /// Speed and lift of a strike.
    struct Strike {
        float angleDegrees = 0.0f;  // turn away from the straight line to the goal; 0: none
        float speed = 0.0f;
    };

    PlayerPhysics* MyPlayerPhys = nullptr;
    bool m_ControlEnabled = true;
    std::int32_t m_ControlType = 1;
    std::int32_t m_PlayerNumber = 1;
    std::int32_t m_AttackDir = 1;
    kl::Object* m_BallInRangInd = nullptr;
    kl::Animator* m_PlayerAnimator = nullptr;
    bool m_IsShooting = false;
    std::int32_t m_ShotType = 0;
    Catalog::Content* m_Content = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    /// Shots taken so far with type 0 and type 1 (other types are not counted).
    std::array<std::int32_t, 2> ShotsByType{0, 0};
    /// How well the computer steers this character (`Difficulty`, as the profile stores it).
    std::int32_t m_Difficulty = 0;
    /// Both key sets; null: the usual keys.
    const Catalog::GameSettings* m_Settings = nullptr;
    /// Degrees the running shot leaves off its line (the easy computer's error).
    float m_AimError = 0.0f;
    Role m_Role = Role::Open;
    /// The computer defender's plan for this penalty: jump for the ball, or stay on its feet.
    bool m_KeeperJumps = false;
    /// Where the computer defender stands for a penalty.
    float m_KeeperSpotX = 0.0f;

    Player();
    ~Player() override;

    /// +1 for v >= 0, -1 below.
    static int Sign(float v) { return v >= 0.0f ? 1 : -1; }
    /// The strike for a shot type, with the ball in the attacked half or in the own half.
    static Strike StrikeFor(std::int32_t shotType, bool inAttackedHalf);
    /// The ball's velocity when struck at `ball` towards the goal attacked in direction
    /// `attackDir`.
    static kl::Vec2 StrikeVelocity(kl::Vec2 ball, int attackDir, std::int32_t shotType);
    /// The computer's rules for one frame. The random shot type of a requested shot is left
    /// to the caller.
    static Decision ComputerRules(kl::Vec2 self, kl::Vec2 ball, int attackDir, bool isShooting);
    /// The computer's rules for a ball in its own half: run at it, jump for it or shoot.
    static Decision ChaseRules(kl::Vec2 self, kl::Vec2 ball, bool isShooting);

    void Start() override;
    void Update() override;

    kl::Routine Co_HandlShot();
    /// The computer kicker's penalty: a shot of `shotType` with its level's aim; nothing while
    /// a shot runs.
    void TakeKick(std::int32_t shotType);
    /// The computer defender's steering for a penalty: hold the spot facing the kicker, and
    /// jump when planned once the struck ball is near.
    static Decision KeeperRules(kl::Vec2 self, float spotX, kl::Vec2 ball, kl::Vec2 ballVelocity,
                                int attackDir, bool jumps);

private:
    Decision HumanDecision();
    Decision ComputerDecision();
    Decision KeeperDecision();
    ComputerOpponent& Opponent();
    void SetFacing(float x);
    kl::Vec3 FootPoint() const;
    Ball* CurrentBall();
    kl::Rigidbody2D* Body();
    /// The match is paused while its clock stands still: nothing steers then.
    bool ClockStopped() const;

    kl::Rigidbody2D* m_Body = nullptr;
    std::unique_ptr<ComputerOpponent> m_Opponent;
};

}  // namespace Brivo::Kickline::Gameplay
