#include "gameplay/GoalReplay.h"

#include <algorithm>

#include "gameplay/Ball.h"
#include "gameplay/CameraControl.h"
#include "gameplay/CharacterBody.h"
#include "gameplay/GameControl.h"
#include "gameplay/MatchCommands.h"
#include "gameplay/PitchGeometry.h"
#include "gameplay/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "profile/GameSettings.h"

namespace Brivo::Kickline::Gameplay {
namespace {

kl::Object* FigureOf(const Player* p) {
    return p && p->m_PlayerAnimator ? &p->m_PlayerAnimator->GetObject() : nullptr;
}

bool Pressed(const kl::Input& in) {
    if (in.AnyKeyDown() || in.GetMouseButtonDown()) return true;
    for (const auto& touch : in.Touches())
        if (touch.began) return true;
    for (int slot = 0; slot < kl::Input::kPadSlots; ++slot)
        for (int b = 0; b < static_cast<int>(kl::PadButton::Count); ++b)
            if (in.GetPadButtonDown(slot, static_cast<kl::PadButton>(b))) return true;
    return false;
}

}  // namespace

void GoalReplay::OnCreated() {
    m_Published = m_Main.Publish(*this);
}

void GoalReplay::OnDisabled() {
    if (m_Showing) Finish();
}

bool GoalReplay::Begin(double goalTime) {
    if (m_Showing || !m_Control || m_Control->Pause) return false;
    if (!m_Settings || !m_Settings->GoalReplays || !Ctx().presenting()) return false;
    // A recording was made without the replays' frames: its playback shows none.
    if (const auto* commands = MatchCommands::m_Main.Get(); commands && commands->Playing())
        return false;
    if (m_Ring.Empty() || m_Ring.Oldest() >= goalTime) return false;
    m_Showing = true;
    m_Skipped = false;
    m_Captured = false;
    m_End = goalTime;
    m_Cursor = std::max(m_Ring.Oldest(), goalTime - kShownSeconds);
    Ctx().time().timeScale = 0.0;
    Ctx().log().Write("goal replay: shown");
    return true;
}

void GoalReplay::Finish() {
    if (!m_Showing) return;
    m_Showing = false;
    m_Skipped = false;
    if (m_Captured) {
        Show(m_Live);
        if (auto* camera = CameraControl::m_Main.Get(); camera && camera->MyCamera)
            camera->MyCamera->orthographicSize = m_LiveCameraSize;
    }
    if (Ball* ball = Ball::m_Main.Get()) ball->ClearTrail();
    m_Ring.Clear();
    // A pause asked during the replay keeps the clock stopped.
    const bool paused = m_Control && m_Control->Pause;
    Ctx().time().timeScale = paused ? 0.0 : 1.0;
    Ctx().RequestRedraw();
}

void GoalReplay::Update() {
    if (!m_Showing) return;
    kl::Input& in = Ctx().input();
    if (Pressed(in)) {
        // The press only skips: nothing after this in the frame sees it, and what is held stays
        // held. The replay ends with the frame, which began with the clock stopped and is no frame
        // of the match.
        in.DropPresses();
        if (!m_Skipped) Ctx().log().Write("goal replay: skipped");
        m_Skipped = true;
    }
}

void GoalReplay::LateUpdate() {
    const auto& time = Ctx().time();
    if (!m_Showing) {
        // Only a run that can show a replay keeps the poses for one (not a simulation).
        if (time.deltaTime > 0.0 && Ctx().presenting() && m_Settings && m_Settings->GoalReplays)
            m_Ring.Push(Take());
        return;
    }
    if (m_Skipped || (m_Control && m_Control->Pause)) return Finish();
    if (!m_Captured) {
        // The frame it began in is a frame of the match: it ends with the pitch as the match
        // left it, and the replay is drawn from the next one.
        m_Live = Take();
        if (auto* camera = CameraControl::m_Main.Get(); camera && camera->MyCamera)
            m_LiveCameraSize = camera->MyCamera->orthographicSize;
        m_Captured = true;
        return;
    }
    m_Cursor += kSpeed * time.unscaledDeltaTime;
    if (m_Cursor >= m_End) return Finish();
    const PoseRing::Snapshot s = m_Ring.At(m_Cursor);
    Show(s);
    if (auto* camera = CameraControl::m_Main.Get()) {
        // Close on the ball, but the grass stays in sight above the pad and the view ends where
        // the wide one does, past the back of each net.
        const float reach = PitchGeometry::kGoalBack + 7.0f - kCloseSize * 16.0f / 9.0f;
        kl::Object& view = camera->GetObject();
        view.SetPositionSilently({std::clamp(s.ball.position.x, -reach, reach),
                                  std::clamp(s.ball.position.y, kCloseLow, kCloseHigh),
                                  view.Position().z});
        if (camera->MyCamera) camera->MyCamera->orthographicSize = kCloseSize;
    }
    Ctx().RequestRedraw();
}

PoseRing::Snapshot GoalReplay::Take() const {
    PoseRing::Snapshot s;
    s.time = Ctx().time().time;
    if (const Ball* ball = Ball::m_Main.Get()) {
        s.ball.position = ball->GetObject().Position();
        s.ball.rotation = ball->GetObject().Rotation();
    }
    if (!m_Control) return s;
    for (std::size_t i = 0; i < s.players.size(); ++i) {
        const Player* p = m_Control->m_Players[i];
        if (!p) continue;
        PoseRing::Body& b = s.players[i];
        b.position = p->GetObject().Position();
        b.rotation = p->GetObject().Rotation();
        if (const kl::Object* figure = FigureOf(p)) {
            b.facing = figure->LocalScale().x;
            if (const auto* body = figure->GetComponent<CharacterBody>())
                b.pose = body->CurrentPose();
        }
    }
    return s;
}

void GoalReplay::Show(const PoseRing::Snapshot& s) {
    // Silently: the bodies in the physics never hear of it, and the live pitch is put back
    // to the bit before the next step.
    if (Ball* ball = Ball::m_Main.Get()) {
        ball->GetObject().SetPositionSilently(s.ball.position);
        ball->GetObject().SetRotationSilently(s.ball.rotation);
        // A trail would stand still and grow with every replayed frame.
        ball->ClearTrail();
    }
    if (!m_Control) return;
    for (std::size_t i = 0; i < s.players.size(); ++i) {
        Player* p = m_Control->m_Players[i];
        if (!p) continue;
        const PoseRing::Body& b = s.players[i];
        p->GetObject().SetPositionSilently(b.position);
        p->GetObject().SetRotationSilently(b.rotation);
        if (kl::Object* figure = FigureOf(p)) {
            const kl::Vec3 scale = figure->LocalScale();
            figure->SetLocalScale({b.facing, scale.y, scale.z});
            if (auto* body = figure->GetComponent<CharacterBody>()) body->HoldPose(b.pose);
        }
    }
}

}  // namespace Brivo::Kickline::Gameplay
