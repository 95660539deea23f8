#include "gameplay/Player.h"

#include <SDL_keycode.h>

#include <cmath>

#include "catalog/Content.h"
#include "gameplay/Ball.h"
#include "gameplay/CharacterBody.h"
#include "gameplay/ComputerOpponent.h"
#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "gameplay/MatchCommands.h"
#include "gameplay/PitchGeometry.h"
#include "gameplay/PlayerPhysics.h"
#include "gameplay/SecondJoystick.h"
#include "platform/animation/Animator.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "presentation/SoundGallery.h"
#include "profile/DataStorage.h"
#include "profile/GameSettings.h"
#include "profile/MatchSides.h"

namespace Brivo::Kickline::Gameplay {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRunSpeed = 30.0f;
constexpr float kHeadHeight = 20.0f;  // the computer jumps for a ball this far above it
constexpr int kDrawSteps = 5;         // frames that draw the ball to the foot
constexpr double kStrikeDelay = 0.1;
constexpr double kRecovery = 0.3;
constexpr float kStickDead = 0.5f;    // the stick runs once pushed this far
constexpr float kKeeperSlack = 1.0f;  // the computer defender holds its spot this closely
// The planned jump goes up when the struck ball is this many seconds away, so the defender is
// near the top of its jump as the ball arrives.
constexpr float kKeeperJumpLead = 0.35f;

bool Held(const UI::JoystickButton* button) {
    return button && button->Hold;
}

}  // namespace

// From the own half both types get more lift and speed than from the attacked half: type 0 goes
// from 5 degrees at 100 to 10 degrees at 120. A type other than 0 or 1 flies straight at the
// goal's foot at 100.
Player::Strike Player::StrikeFor(std::int32_t shotType, bool inAttackedHalf) {
    switch (shotType) {
        case 0:
            return inAttackedHalf ? Strike{5.0f, 100.0f} : Strike{10.0f, 120.0f};
        case 1:
            return inAttackedHalf ? Strike{30.0f, 50.0f} : Strike{50.0f, 70.0f};
        default:
            return {0.0f, 100.0f};
    }
}

// Takes the unit direction to the foot of the attacked goal, turns it by the strike's angle and
// scales it by the speed. A ball at (0, 0) struck with type 0 in direction 1 counts as in the
// attacked half, so 5 degrees at 100 gives about (99.6, 8.7). In direction -1 the same ball counts
// as in the own half, so 10 degrees at 120 gives about (-118.2, 20.8).
kl::Vec2 Player::StrikeVelocity(kl::Vec2 ball, int attackDir, std::int32_t shotType) {
    const kl::Vec2 aim{PitchGeometry::kGoalLine * static_cast<float>(attackDir), 0.0f};
    kl::Vec2 dir = aim - ball;
    const float length = dir.Length();
    // A ball exactly on the aim point has no direction to normalise, so the shot goes level in the
    // attack direction instead of dividing by zero.
    dir = length > 0.0f ? dir * (1.0f / length) : kl::Vec2{static_cast<float>(attackDir), 0.0f};
    const Strike strike = StrikeFor(shotType, Sign(ball.x) == attackDir);
    // Turning by d x a lifts the shot whichever way it goes.
    const float theta = static_cast<float>(attackDir) * strike.angleDegrees * kDegToRad;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    const kl::Vec2 turned{dir.x * c - dir.y * s, dir.x * s + dir.y * c};
    return turned * strike.speed;
}

Player::Decision Player::ComputerRules(kl::Vec2 self, kl::Vec2 ball, int attackDir,
                                       bool isShooting) {
    Decision d;
    if (Sign(ball.x) == attackDir) {
        // The ball is in the half this character attacks: back to the middle of its own half.
        const float home = -PitchGeometry::kHomeX * static_cast<float>(attackDir);
        if (std::fabs(home - self.x) > kShotReach)
            d.input = {static_cast<float>(Sign(home - self.x)), 0.0f};
        else
            d.faceAttack = true;
        return d;
    }
    return ChaseRules(self, ball, isShooting);
}

Player::Decision Player::ChaseRules(kl::Vec2 self, kl::Vec2 ball, bool isShooting) {
    Decision d;
    if (std::fabs(ball.x - self.x) > kShotReach)
        d.input = {static_cast<float>(Sign(ball.x - self.x)), 0.0f};
    else if (ball.y > self.y + kHeadHeight)
        d.jump = true;
    else if (!isShooting)
        d.shoot = true;
    return d;
}

Player::Decision Player::KeeperRules(kl::Vec2 self, float spotX, kl::Vec2 ball,
                                     kl::Vec2 ballVelocity, int attackDir, bool jumps) {
    Decision d;
    if (std::fabs(spotX - self.x) > kKeeperSlack)
        d.input = {static_cast<float>(Sign(spotX - self.x)), 0.0f};
    else
        d.faceAttack = true;
    // A ball on its way to the goal behind: the defender attacks away from it.
    const float towardGoal = -ballVelocity.x * static_cast<float>(attackDir);
    if (jumps && towardGoal > 0.0f && std::fabs(ball.x - self.x) < towardGoal * kKeeperJumpLead)
        d.jump = true;
    return d;
}

Player::Player() = default;
Player::~Player() = default;

// Looked up once and then kept; a failed lookup is tried again on the next call, so callers have
// to handle null.
kl::Rigidbody2D* Player::Body() {
    if (!m_Body) m_Body = GetObject().GetComponent<kl::Rigidbody2D>();
    return m_Body;
}

bool Player::ClockStopped() const {
    return Ctx().time().timeScale <= 0.0;
}

Ball* Player::CurrentBall() {
    return Ball::m_Main.Get();
}

void Player::Start() {
    MyPlayerPhys = GetObject().GetComponent<PlayerPhysics>();
    if (!m_Content || !m_DataStorage) return;
    // The character plays as its side's team of the profile (Team1ID or Team2ID).
    const Catalog::Team* team = Catalog::SideTeam(*m_Content, *m_DataStorage, m_PlayerNumber);
    if (!team || team->Players.empty()) return;
    const auto& body = team->Players[0].m_BodyPrefab;
    if (!body) return;
    kl::Object& copy = GetScene().Instantiate(*body, {}, &GetObject());
    copy.SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_PlayerAnimator = copy.GetComponentInChildren<kl::Animator>(true);
    // In the kit its side plays in: the chosen one, or side 2's other kit where they clash.
    if (auto* figure = copy.GetComponentInChildren<CharacterBody>(true))
        figure->Dress(Catalog::SideKit(*m_Content, *m_DataStorage, m_PlayerNumber));
    // Both line up facing the goal they attack; a person's side turns only when it runs.
    SetFacing(static_cast<float>(m_AttackDir));
}

Player::Decision Player::HumanDecision() {
    const kl::Input& in = Ctx().input();
    const Catalog::GameSettings defaults;
    const Catalog::GameSettings& keys = m_Settings ? *m_Settings : defaults;
    using K1 = Catalog::GameSettings::Key1;
    using K2 = Catalog::GameSettings::Key2;
    // Side 1 reads the first pad and the first game controller, side 2 the mirrored pad and
    // the second controller.
    const int slot = m_PlayerNumber == 1 ? 0 : 1;
    // The on-screen pad is there only where the match is shown (JoystickButton).
    const UI::Joystick* pad =
        !Ctx().presenting() ? nullptr
        : m_PlayerNumber == 1
            ? UI::Joystick::m_Main.Get()
            : static_cast<const UI::Joystick*>(UI::SecondJoystick::m_Second.Get());
    auto padHeld = [pad](UI::JoystickButton* UI::Joystick::*button) {
        return pad && Held(pad->*button);
    };
    const float stick = in.PadStickX(slot);
    const bool padLeft = in.GetPadButton(slot, kl::PadButton::DpadLeft) || stick <= -kStickDead;
    const bool padRight = in.GetPadButton(slot, kl::PadButton::DpadRight) || stick >= kStickDead;
    const bool padJump = in.GetPadButtonDown(slot, kl::PadButton::A);
    const bool padLow = in.GetPadButtonDown(slot, kl::PadButton::B);
    const bool padHigh =
        in.GetPadButtonDown(slot, kl::PadButton::X) || in.GetPadButtonDown(slot, kl::PadButton::Y);

    Decision d;
    bool left = padLeft || padHeld(&UI::Joystick::Button_Left);
    bool right = padRight || padHeld(&UI::Joystick::Button_Right);
    // Touch buttons contribute Hold, so a finger left on one asks for the jump or shot again every
    // frame, while controller buttons and keys count only in the frame they go down.
    d.jump = padJump || padHeld(&UI::Joystick::ButtonA);
    bool low = padLow || padHeld(&UI::Joystick::ButtonB);
    bool high = padHigh || padHeld(&UI::Joystick::ButtonC);
    if (m_PlayerNumber == 1) {
        left = left || in.GetKey(keys.Key(K1::Left));
        right = right || in.GetKey(keys.Key(K1::Right));
        d.jump = d.jump || in.GetKeyDown(keys.Key(K1::Jump));
        low = low || in.GetKeyDown(keys.Key(K1::ShotLow));
        high = high || in.GetKeyDown(keys.Key(K1::ShotHigh));
    } else {
        left = left || in.GetKey(keys.Key(K2::Left));
        right = right || in.GetKey(keys.Key(K2::Right));
        d.jump = d.jump || in.GetKeyDown(keys.Key(K2::Jump));
        // The second key set's one shot keeps the character's shot type.
        d.shoot = in.GetKeyDown(keys.Key(K2::Shot));
    }
    // Low wins when both shots are asked for at once, just as left wins over right below.
    if (low) {
        d.shoot = true;
        d.shotType = 0;
    } else if (high) {
        d.shoot = true;
        d.shotType = 1;
    }
    if (left)
        d.input = {-1.0f, 0.0f};
    else if (right)
        d.input = {1.0f, 0.0f};
    return d;
}

ComputerOpponent& Player::Opponent() {
    const Difficulty level = DifficultyOf(m_Difficulty);
    if (!m_Opponent || m_Opponent->Level() != level)
        m_Opponent = std::make_unique<ComputerOpponent>(level);
    return *m_Opponent;
}

Player::Decision Player::KeeperDecision() {
    Ball* ball = CurrentBall();
    if (!ball) return {};
    const kl::Vec3 self = GetObject().Position();
    const kl::Vec3 b = ball->GetObject().Position();
    const auto* body = ball->GetObject().GetComponent<kl::Rigidbody2D>();
    return KeeperRules({self.x, self.y}, m_KeeperSpotX, {b.x, b.y},
                       body ? body->Velocity() : kl::Vec2{}, m_AttackDir, m_KeeperJumps);
}

void Player::TakeKick(std::int32_t shotType) {
    if (m_IsShooting || !CurrentBall()) return;
    m_ShotType = shotType;
    m_AimError = Opponent().AimError(Ctx().random());
    StartRoutine(Co_HandlShot());
}

Player::Decision Player::ComputerDecision() {
    Ball* ball = CurrentBall();
    if (!ball) return {};
    Opponent();
    const kl::Vec3 self = GetObject().Position();
    const kl::Vec3 b = ball->GetObject().Position();
    ComputerOpponent::View view;
    view.self = {self.x, self.y};
    view.ball = {b.x, b.y};
    view.attackDir = m_AttackDir;
    view.isShooting = m_IsShooting;
    view.time = Ctx().time().time;
    if (const auto* body = ball->GetObject().GetComponent<kl::Rigidbody2D>()) {
        view.ballVelocity = body->Velocity();
        view.ballGravity = -GetScene().Physics().Gravity().y * body->gravityScale;
    }
    if (const auto* circle = ball->GetObject().GetComponent<kl::CircleCollider2D>())
        view.ballRestHeight = circle->radius;
    return m_Opponent->Decide(view, Ctx().random());
}

// Mirrors by the sign of the x scale, so x has to be 1 or -1. Only the animator's object is
// scaled, not the character's own.
void Player::SetFacing(float x) {
    if (m_PlayerAnimator) m_PlayerAnimator->GetObject().SetLocalScale({x, 1.0f, 1.0f});
}

void Player::Update() {
    Decision d;
    if (m_ControlEnabled && !ClockStopped()) {
        if (m_ControlType == 1) {
            MatchCommands* commands = MatchCommands::m_Main.Get();
            d = commands ? commands->Read(m_PlayerNumber == 1 ? 0 : 1,
                                          [this] { return HumanDecision(); })
                         : HumanDecision();
        } else if (m_ControlType == 0 && m_Role == Role::Keeper)
            d = KeeperDecision();
        else if (m_ControlType == 0 && m_Role == Role::Open)
            d = ComputerDecision();
        // The computer kicker shoots when the match tells it to (TakeKick).
    }
    if (m_Role == Role::Kicker) {
        d.input = {};
        d.jump = false;
    }
    if (m_Role == Role::Keeper) d.shoot = false;
    if (d.shotType >= 0) m_ShotType = d.shotType;
    if (d.faceAttack) SetFacing(static_cast<float>(m_AttackDir));

    if (MyPlayerPhys) {
        MyPlayerPhys->m_MovementInput = d.input;
        if (d.jump) MyPlayerPhys->Jump();
    }

    // The marker and the animation are only shown: a headless simulation skips them.
    const bool shown = Ctx().presenting();
    const bool marker = m_BallInRangInd && shown;
    const bool shoots = d.shoot && !m_IsShooting;
    // The distance to the ball matters only to the marker and to a shot.
    if (marker || shoots) {
        Ball* ball = CurrentBall();
        const bool inReach = ball && kl::Vec3::Distance(GetObject().Position(),
                                                        ball->GetObject().Position()) <= kShotReach;
        if (marker) m_BallInRangInd->SetActive(inReach);
        if (inReach && shoots) {
            m_AimError =
                m_ControlType == 0 && m_Opponent ? m_Opponent->AimError(Ctx().random()) : 0.0f;
            StartRoutine(Co_HandlShot());
        }
    }

    if (m_PlayerAnimator && shown) {
        const kl::Vec2 v = Body() ? Body()->Velocity() : kl::Vec2{};
        m_PlayerAnimator->SetFloat("RunBlend", std::fabs(v.x) / kRunSpeed);
        if (MyPlayerPhys && MyPlayerPhys->m_IsOnGround) {
            m_PlayerAnimator->SetBool("InAir", false);
        } else {
            m_PlayerAnimator->SetBool("InAir", true);
            m_PlayerAnimator->SetBool("IsFalling", v.y < 0.0f);
        }
    }
    if (d.input.x > 0.0f) SetFacing(1.0f);
    if (d.input.x < 0.0f) SetFacing(-1.0f);
}

// Five units ahead towards the attacked goal and two up: a character at (-42, 0) attacking right
// has its foot at (-37, 2).
kl::Vec3 Player::FootPoint() const {
    return GetObject().Position() + kl::Vec3{5.0f * static_cast<float>(m_AttackDir), 2.0f, 0.0f};
}

kl::Routine Player::Co_HandlShot() {
    m_IsShooting = true;
    if (m_ShotType == 0 || m_ShotType == 1) ++ShotsByType[static_cast<std::size_t>(m_ShotType)];
    // The ball may go while the shot waits (a scene change, a destroyed ball): it is looked up
    // again after every wait, and a shot without its ball only lets the character go.
    const kl::Ref<Ball> ballRef(CurrentBall());
    auto ballBody = [&]() -> kl::Rigidbody2D* {
        const Ball* ball = ballRef.Get(GetScene());
        return ball ? ball->GetObject().GetComponent<kl::Rigidbody2D>() : nullptr;
    };
    // Needed on every way out of the routine: without it the character would stay out of the
    // simulation and m_IsShooting would block all later shots.
    auto release = [this] {
        if (Body()) Body()->SetSimulated(true);
        m_IsShooting = false;
    };
    Ball* ball = ballRef.Get(GetScene());
    if (!ball) {
        release();
        co_return;
    }
    // Both hang where they are, even in mid-air, until the strike.
    if (auto* body = ballBody()) body->SetSimulated(false);
    if (Body()) Body()->SetSimulated(false);

    SetFacing(static_cast<float>(m_AttackDir));
    if (m_PlayerAnimator) m_PlayerAnimator->SetTrigger("Shoot");

    const kl::Vec3 start = ball->GetObject().Position();
    ball->GetObject().SetPosition(kl::Vec3::Lerp(start, FootPoint(), 0.0f));
    co_await kl::NextFrame{};
    // Steps 1 to 4 put the ball at 0.2, 0.4, 0.6 and 0.8 of the way, and the placement after the
    // loop completes it. The foot point is worked out afresh each time, while the start stays
    // fixed.
    for (int step = 1; step < kDrawSteps; ++step) {
        // A pause mid-draw holds the ball where it is until play resumes.
        while (ClockStopped())
            co_await kl::NextFrame{};
        if (!(ball = ballRef.Get(GetScene()))) break;
        const float progress = static_cast<float>(step) / static_cast<float>(kDrawSteps);
        ball->GetObject().SetPosition(kl::Vec3::Lerp(start, FootPoint(), progress));
        co_await kl::NextFrame{};
    }
    // Covers both the break above and a ball lost during the frame after the last step.
    if (!(ball = ballRef.Get(GetScene()))) {
        release();
        co_return;
    }
    ball->GetObject().SetPosition(FootPoint());
    co_await kl::WaitSeconds{kStrikeDelay};

    // If the ball vanished during the delay, the strike is skipped but the recovery and release
    // below still run.
    if ((ball = ballRef.Get(GetScene()))) {
        const kl::Vec3 at = ball->GetObject().Position();
        if (auto* body = ballBody()) {
            body->SetSimulated(true);
            kl::Vec2 v = StrikeVelocity({at.x, at.y}, m_AttackDir, m_ShotType);
            // Turns the finished velocity anticlockwise for a positive error. Unlike the lift,
            // this is not mirrored by attack direction: a positive error raises a shot going right
            // and lowers one going left.
            if (m_AimError != 0.0f) {
                const float e = m_AimError * kDegToRad;
                v = {v.x * std::cos(e) - v.y * std::sin(e), v.x * std::sin(e) + v.y * std::cos(e)};
            }
            body->SetVelocity(v);
        }
        ball->CreateHitParticle();
        SoundGallery::PlaySound("Kick");
    }
    // The ball is already flying while the character still hangs frozen, and m_IsShooting stays
    // set, so the next shot cannot start before this wait ends.
    co_await kl::WaitSeconds{kRecovery};

    release();
    co_await kl::NextFrame{};
}

}  // namespace Brivo::Kickline::Gameplay
