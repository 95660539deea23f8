// How a knock-out that ends level is decided on the pitch: a golden goal, then penalties.
#include <string>

#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/MatchBodies.h"
#include "gameplay/MatchScreenRegistry.h"
#include "gameplay/PitchGeometry.h"
#include "gameplay/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "presentation/SoundGallery.h"

namespace Brivo::Kickline::Gameplay {
namespace {

using MatchBodies::BodyOf;
using MatchBodies::Freeze;
using MatchBodies::SetShown;

/// The goal side `kicker` (0 or 1) attacks: side 1 the goal on the right (1), side 2 the left.
std::int32_t AttackedGoal(std::size_t kicker) {
    return kicker == 0 ? 1 : 0;
}

std::string Tally(const PenaltyShootout& shootout) {
    const auto goals = shootout.Goals();
    return std::to_string(goals[0]) + "-" + std::to_string(goals[1]);
}

}  // namespace

// The state stays kStatePlaying and nothing is placed anew: play simply runs on from where time-up
// found it. Only the phase changes, which switches the clock Update uses and where
// HandleGoalTrigger sends the next goal.
void GameControl::StartGoldenGoal() {
    m_Phase = Phase::GoldenGoal;
    GoldenGoalTime = kGoldenGoalSeconds;
    SoundGallery::PlaySound("Whistle");
    Ctx().log().Write("Golden goal: the next goal wins");
}

void GameControl::GoldenGoalScored(std::int32_t goalNum) {
    // The point must be in before EndMatch, since Winner reads the score first. Goal 0 gives it to
    // side 2, as in regular time.
    m_PlayersScore[goalNum == 0 ? 1 : 0] += 1;
    CelebrateGoal();
    Ctx().log().Write(std::string("Golden goal: side ") + (goalNum == 0 ? "2" : "1") + " wins");
    EndMatch();
}

// Entered when the golden goal's clock has dropped below zero, hence the reset to 0. From the next
// frame the new state makes Update call StepShootout in place of the open-play clocks.
void GameControl::StartShootout() {
    GoldenGoalTime = 0.0f;
    m_Phase = Phase::Shootout;
    m_GameState = kStateShootout;
    Ctx().log().Write("Penalties: five kicks each, side 1 first");
    if (m_Screens) SetShown(m_Screens->ShootoutScreen(), true);
    SetUpKick();
}

// Starts each kick, the first and every later one. Roles are handed out anew because the sides
// trade places as kicker and keeper.
void GameControl::SetUpKick() {
    m_KickStage = KickStage::SettingUp;
    m_KickTimer = 0.0;
    SetControlEnabled(false);
    const std::size_t kicker = m_Shootout.NextSide();
    for (std::size_t side = 0; side < 2; ++side)
        if (Player* p = m_Players[side])
            p->m_Role = side == kicker ? Player::Role::Kicker : Player::Role::Keeper;
    PlaceForKick();
}

// Runs twice for a kick, at the start of the set-up and at its end, so it must give the same
// result when repeated. It only places and freezes; letting the bodies go is left to StepShootout.
void GameControl::PlaceForKick() {
    const std::size_t kicker = m_Shootout.NextSide();
    Player* shooter = m_Players[kicker];
    Player* keeper = m_Players[1 - kicker];
    // The kicker's attack direction mirrors the spots for the goal on the left.
    const float d = shooter ? static_cast<float>(shooter->m_AttackDir) : 1.0f;
    Ball* ball = Ball::m_Main.Get();
    Freeze(BodyOf(ball));
    Freeze(BodyOf(shooter));
    Freeze(BodyOf(keeper));
    if (ball) {
        // On the ground at the spot, so it lies still until struck.
        const auto* circle = ball->GetObject().GetComponent<kl::CircleCollider2D>();
        // The position is the ball's centre, so resting on the ground at height 0 means lying one
        // radius above it.
        const float rest = circle ? circle->radius : 0.0f;
        ball->GetObject().SetPosition({d * PitchGeometry::kPenaltySpotX, rest, 0.0f});
        ball->ClearTrail();
    }
    if (shooter) {
        shooter->GetObject().SetPosition({d * PitchGeometry::kPenaltyKickerX, 0.0f, 0.0f});
        if (shooter->m_PlayerAnimator)
            shooter->m_PlayerAnimator->GetObject().SetLocalScale({d, 1.0f, 1.0f});
    }
    if (keeper) {
        keeper->m_KeeperSpotX = d * PitchGeometry::kPenaltyKeeperX;
        keeper->GetObject().SetPosition({keeper->m_KeeperSpotX, 0.0f, 0.0f});
        if (keeper->m_PlayerAnimator)
            keeper->m_PlayerAnimator->GetObject().SetLocalScale({-d, 1.0f, 1.0f});
    }
}

// Each kick passes through SettingUp, Waiting and Struck, and the timer restarts at every change,
// so each limit counts from the start of its own stage: 1 second, then at most 5, then at most 3.
void GameControl::StepShootout(double deltaTime) {
    m_KickTimer += deltaTime;
    const std::size_t kicker = m_Shootout.NextSide();
    Player* shooter = m_Players[kicker];
    switch (m_KickStage) {
        case KickStage::SettingUp: {
            if (m_KickTimer < kKickSetUpSeconds) return;
            // Placed again: a shot of open play still running at the whistle may have moved
            // the ball since.
            PlaceForKick();
            for (auto* body :
                 {BodyOf(Ball::m_Main.Get()), BodyOf(m_Players[0]), BodyOf(m_Players[1])})
                if (body) body->SetSimulated(true);
            SetControlEnabled(true);
            m_KickStage = KickStage::Waiting;
            m_KickTimer = 0.0;
            // Drawn once per kick, giving 0.6 to 1.4 seconds: a random value of 0.5 makes it 1.0.
            // That stays well inside the 5-second window, so a computer kicker is not timed out
            // before it tries.
            m_KickDelay = kComputerKickDelay +
                          kComputerKickSpread * static_cast<double>(Ctx().random().Value());
            if (Player* keeper = m_Players[1 - kicker])
                keeper->m_KeeperJumps = Ctx().random().Range(0, 2) == 1;
            SoundGallery::PlaySound("Whistle");
            return;
        }
        case KickStage::Waiting:
            // Looked at before the window's limit, so a shot begun in the very frame the time runs
            // out still counts as taken.
            if (shooter && shooter->m_IsShooting) {
                m_KickStage = KickStage::Struck;
                m_KickTimer = 0.0;
                return;
            }
            // Asked again every frame until m_IsShooting is seen, which moves the kick on to
            // Struck.
            if (shooter && shooter->m_ControlType == 0 && m_KickTimer >= m_KickDelay)
                shooter->TakeKick(Ctx().random().Range(0, 2));
            if (m_KickTimer >= kKickWindowSeconds) FinishKick(false, "not taken");
            return;
        case KickStage::Struck: {
            if (m_KickTimer >= kKickFlightSeconds) return FinishKick(false, "missed");
            // Once struck and let go, a ball that comes to rest is a miss.
            const kl::Rigidbody2D* body = BodyOf(Ball::m_Main.Get());
            // This stage begins with m_IsShooting true, so false here means the shot has been let
            // go. Without the test, a ball still held by the kicker could pass for one that has
            // come to rest.
            const bool struck = shooter && !shooter->m_IsShooting;
            if (struck && body && body->Simulated() && body->Velocity().Length() < kStillSpeed)
                FinishKick(false, "saved");
            return;
        }
    }
}

void GameControl::KickEntered(std::int32_t goalNum) {
    // A goal counts only for a struck ball. FinishKick puts the stage back to SettingUp, so the
    // same ball cannot score twice.
    if (m_KickStage != KickStage::Struck) return;
    // A ball in the kicker's own goal is ignored, and the kick then ends by rest or by time.
    if (goalNum != AttackedGoal(m_Shootout.NextSide())) return;
    CelebrateGoal();
    FinishKick(true, "scored");
}

void GameControl::FinishKick(bool scored, const char* how) {
    // Read before Record, because the recorded kick can change whose turn NextSide reports, and
    // the log must name the side that just kicked.
    const std::size_t kicker = m_Shootout.NextSide();
    m_Shootout.Record(scored);
    Ctx().log().Write("Penalties: side " + std::to_string(kicker + 1) + " " + how + " (" +
                      Tally(m_Shootout) + ")");
    // While undecided, the next kick is set up at once, which takes control away and freezes
    // everyone again.
    if (!m_Shootout.Decided()) return SetUpKick();
    for (auto* p : m_Players)
        if (p) p->m_Role = Player::Role::Open;
    Ctx().log().Write("Penalties: side " + std::to_string(m_Shootout.Winner() + 1) + " wins " +
                      Tally(m_Shootout));
    EndMatch();
}

}  // namespace Brivo::Kickline::Gameplay
