/*
 * Drives a match frame by frame: Update runs down the clock that fits the current state and phase,
 * and goal triggers are routed by that same state. A goal in regular time starts a routine that
 * spans several frames and holds the state at kStateGoal, so neither the clock nor another goal
 * counts until the kick-off. Time-up leads to the end or, for a level knock-out, to the golden
 * goal and then the shoot-out, which is stepped from Update too. Pausing works through both the
 * Pause flag and the time scale.
 */
#include "gameplay/GameControl.h"

#include <algorithm>
#include <cmath>

#include "catalog/Content.h"
#include "gameplay/Ball.h"
#include "gameplay/CameraControl.h"
#include "gameplay/GoalReplay.h"
#include "gameplay/MatchBodies.h"
#include "gameplay/MatchCommands.h"
#include "gameplay/MatchScreenRegistry.h"
#include "gameplay/PitchGeometry.h"
#include "gameplay/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/physics/Rigidbody2D.h"
#include "presentation/SoundGallery.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"

namespace Brivo::Kickline::Gameplay {
namespace {

constexpr kl::Vec3 kSide1Restart{-PitchGeometry::kRestartX, 0.0f, 0.0f};
constexpr kl::Vec3 kSide2Restart{PitchGeometry::kRestartX, 0.0f, 0.0f};
constexpr float kKickOffSpeed = 40.0f;

using MatchBodies::BodyOf;
using MatchBodies::Freeze;
using MatchBodies::SetShown;

}  // namespace

void GameControl::OnCreated() {
    m_Published = m_Main.Publish(*this);
}

float GameControl::MatchSeconds(std::int32_t minutes) {
    // The clamp comes before the scaling, so a stored 0 plays as 3 (40 seconds) and a 10 as 6
    // (80). For 4 the product is 53.3, rounded to 53 whole seconds.
    const auto m = static_cast<float>(std::clamp(minutes, 3, 6));
    return std::round(kShortestMatchSeconds * m / 3.0f);
}

void GameControl::Start() {
    m_GameState = kStatePlaying;
    MatchLimitTime = MatchSeconds(m_DataStorage ? m_DataStorage->MatchMaxTime : 3);
    MatchTime = MatchLimitTime;
    m_PlayersScore = {0, 0};
    // The day's match counts once it starts: a match left (or replayed) is a match played.
    if (m_DataStorage && m_DataStorage->MatchType == Catalog::MatchTypes::DailyMatch) {
        m_PaysDailyReward = m_DataStorage->UseDailyMatch();
        m_DataStorage->SaveData();
        Ctx().log().Write(m_PaysDailyReward ? "daily match: today's match used at kick-off"
                                            : "daily match: played again today; it pays nothing");
    }
    // Set-up keeps the ball index in range; the controller trusts it.
    const auto& prefab = m_Content->m_Balls[static_cast<std::size_t>(m_DataStorage->Ball)].m_Prefab;
    GetScene().Instantiate(*prefab, PitchGeometry::kBallRestart);
    SoundGallery::PlaySound("Whistle");
    Ctx().device().KeepScreenOn(true);
}

void GameControl::OnDisabled() {
    Ctx().device().KeepScreenOn(false);  // left through the pause screen, or the scene ended
}

void GameControl::Update() {
    // A time scale of 0 is not enough here: the slow motion below counts unscaled time and would
    // run out during a pause, setting the clock going again.
    if (Pause) return;
    auto& time = Ctx().time();
    if (SlowMoActive) {
        // Slow motion lasts real seconds, whatever the time scale.
        SlowMoTime -= static_cast<float>(time.unscaledDeltaTime);
        if (SlowMoTime <= 0.0f) {
            SlowMoActive = false;
            SlowMoTime = 0.0f;
            time.timeScale = 1.0;
        }
    }
    if (m_GameState == kStateShootout) return StepShootout(time.deltaTime);
    // Past this point lies open play only, so the match clock and the dead-ball watch stand still
    // during a goal's restart and after the end.
    if (m_GameState != kStatePlaying) return;
    WatchDeadBall(static_cast<float>(time.deltaTime));
    // The golden goal has its own clock and returns early. MatchTime stays at the 0 it was given
    // at time-up, and the time-up branch below cannot run a second time.
    if (m_Phase == Phase::GoldenGoal) {
        GoldenGoalTime -= static_cast<float>(time.deltaTime);
        if (GoldenGoalTime < 0.0f) StartShootout();
        return;
    }
    MatchTime -= static_cast<float>(time.deltaTime);
    if (MatchTime < 0.0f) {
        MatchTime = 0.0f;
        if (m_KnockOut && m_PlayersScore[0] == m_PlayersScore[1])
            StartGoldenGoal();
        else
            EndMatch();
    }
}

// Regular time, a golden goal and the last penalty all end here. With the state at kStateOver,
// Update steps no clock and HandleGoalTrigger drops a ball that still rolls in.
void GameControl::EndMatch() {
    m_GameState = kStateOver;
    SoundGallery::PlaySound("Whistle");
    SetControlEnabled(false);
    Ctx().device().KeepScreenOn(false);
    if (m_Screens) {
        SetShown(m_Screens->MatchDisplay(), false);
        SetShown(m_Screens->ShootoutScreen(), false);
        SetShown(m_Screens->MatchEndScreen(), true);
    }
}

int GameControl::Winner() const {
    // A golden goal is already part of m_PlayersScore, so the shoot-out is asked only when the
    // goals are level.
    if (m_PlayersScore[0] != m_PlayersScore[1])
        return m_PlayersScore[0] > m_PlayersScore[1] ? 0 : 1;
    return m_Shootout.Winner();
}

void GameControl::HandleGoalTrigger(std::int32_t goalNum) {
    if (m_GameState == kStateShootout) return KickEntered(goalNum);
    if (m_GameState != kStatePlaying) return;
    if (m_Phase == Phase::GoldenGoal) return GoldenGoalScored(goalNum);
    StartRoutine(Co_HandleGoal(goalNum));
}

void GameControl::CelebrateGoal() {
    SoundGallery::PlaySound("Cheer");
    if (CameraControl::m_Main.Get()) CameraControl::m_Main.Get()->ZoomShakeTimer = 1.0f;
    if (Ball::m_Main.Get()) Ball::m_Main.Get()->CreateGoalParticle();
}

kl::Routine GameControl::Co_HandleGoal(std::int32_t goalNum) {
    // Taken before the wait below, so that the replay runs up to the goal itself and not to the
    // celebration 0.6 seconds later.
    const double scoredAt = Ctx().time().time;
    m_GameState = kStateGoal;
    // The number names the goal that was entered, not the scorer: goal 0 is defended by side 1, so
    // its point goes to side 2, at index 1.
    if (goalNum == 0)
        m_PlayersScore[1] += 1;
    else
        m_PlayersScore[0] += 1;
    CelebrateGoal();
    SetControlEnabled(false);

    co_await kl::WaitSeconds{0.6};
    // The replay stops the clock: the placing below is drawn once it ends, and the wait
    // before the kick-off only starts counting then.
    if (auto* replay = GoalReplay::m_Main.Get()) replay->Begin(scoredAt);

    // The bodies are frozen only now, so the ball and characters move on naturally while the goal
    // is celebrated. They stay held until simulation is switched on again after the second wait.
    kl::Rigidbody2D* ballBody = BodyOf(Ball::m_Main.Get());
    kl::Rigidbody2D* body0 = BodyOf(m_Players[0]);
    kl::Rigidbody2D* body1 = BodyOf(m_Players[1]);
    Freeze(ballBody);
    Freeze(body0);
    Freeze(body1);
    if (Ball::m_Main.Get())
        Ball::m_Main.Get()->GetObject().SetPosition(PitchGeometry::kBallRestart);
    if (m_Players[0]) m_Players[0]->GetObject().SetPosition(kSide1Restart);
    if (m_Players[1]) m_Players[1]->GetObject().SetPosition(kSide2Restart);
    if (m_Players[0] && m_Players[0]->m_PlayerAnimator)
        m_Players[0]->m_PlayerAnimator->GetObject().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (m_Players[1] && m_Players[1]->m_PlayerAnimator)
        m_Players[1]->m_PlayerAnimator->GetObject().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // Cleared after the move, or the trail could stretch from the net to the kick-off point.
    if (Ball::m_Main.Get()) Ball::m_Main.Get()->ClearTrail();

    co_await kl::WaitSeconds{1.0};

    for (auto* body : {ballBody, body0, body1})
        if (body) body->SetSimulated(true);
    SetControlEnabled(true);
    // The upper bound is exclusive, so r is 0 or 1: an even chance of the ball rolling right at 40
    // or left at -40. The velocity is set once the body is simulated again.
    const int r = Ctx().random().Range(0, 2);
    if (ballBody) ballBody->SetVelocity({r == 0 ? kKickOffSpeed : -kKickOffSpeed, 0.0f});
    SoundGallery::PlaySound("Whistle");
    // Set last, so that goals and the clock count again only when everything is placed and moving.
    m_GameState = kStatePlaying;
    co_await kl::NextFrame{};
}

// Measures one unbroken spell of lying still. Movement, a held ball or a character within
// kShotReach sets it back to zero, so 2.9 seconds followed by a touch needs a full 3 again.
void GameControl::WatchDeadBall(float deltaTime) {
    Ball* ball = Ball::m_Main.Get();
    kl::Rigidbody2D* body = BodyOf(ball);
    // A ball held still on purpose (a shot drawing it, a restart) is not lying dead.
    if (!body || !body->Simulated() || body->Velocity().Length() >= kStillSpeed) {
        m_DeadBallTime = 0.0f;
        return;
    }
    const kl::Vec3 at = ball->GetObject().Position();
    for (const Player* p : m_Players) {
        if (p && kl::Vec3::Distance(at, p->GetObject().Position()) <= Player::kShotReach) {
            m_DeadBallTime = 0.0f;
            return;
        }
    }
    m_DeadBallTime += deltaTime;
    if (m_DeadBallTime < kDeadBallSeconds) return;
    m_DeadBallTime = 0.0f;
    Ctx().log().Write("Ball lay out of reach: dropped again from the kick-off point");
    // What is left of the ball's slow roll is removed before it is moved. Unlike the restart after
    // a goal, the characters stay where they are and the clock runs on.
    body->SetVelocity({0.0f, 0.0f});
    ball->GetObject().SetPosition(PitchGeometry::kBallRestart);
    ball->ClearTrail();
}

void GameControl::SetControlEnabled(bool enabled) {
    for (auto* p : m_Players)
        if (p) p->m_ControlEnabled = enabled;
}

void GameControl::PauseGame() {
    if (auto* commands = MatchCommands::m_Main.Get()) return commands->Ask(MatchCommands::kPause);
    ApplyPause();
}

void GameControl::ResumeGame() {
    if (auto* commands = MatchCommands::m_Main.Get()) return commands->Ask(MatchCommands::kResume);
    ApplyResume();
}

// The time scale stops whatever runs on scaled time, while the flag stops Update and keeps a goal
// replay from beginning or going on.
void GameControl::ApplyPause() {
    if (m_Screens) SetShown(m_Screens->MatchDisplay(), false);
    Pause = true;
    Ctx().time().timeScale = 0.0;
    if (m_Screens) SetShown(m_Screens->PauseScreen(), true);
}

void GameControl::ApplyResume() {
    ShowPauseScreens(false);
    Pause = false;
    Ctx().time().timeScale = 1.0;
}

void GameControl::ShowPauseScreens(bool paused) {
    if (!m_Screens) return;
    SetShown(m_Screens->MatchDisplay(), !paused);
    if (paused) SetShown(m_Screens->PauseScreen(), true);
}

}  // namespace Brivo::Kickline::Gameplay
