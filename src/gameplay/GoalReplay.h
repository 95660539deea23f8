#pragma once

#include <array>

#include "gameplay/PoseRing.h"
#include "gameplay/UpdateOrder.h"
#include "platform/core/Component.h"
#include "platform/core/Current.h"

namespace Brivo::Kickline::Catalog {
class GameSettings;
}

namespace Brivo::Kickline::Gameplay {

class GameControl;

/// The instant replay after a goal: the seconds before it again at half speed, the camera close
/// on the ball, drawn from a ring of recent poses. While it shows the match stands still (the
/// clock stopped, no physics step, no command read or recorded), so the match plays on exactly
/// as it would have without it. A tap, a click, a key or a controller button skips it.
class GoalReplay : public kl::Component {
public:
    /// Only ever shown: a headless simulation neither fills the ring nor shows a replay.
    static constexpr bool kDisplayOnly = true;
    /// First in the frame, so a press that skips is gone before anything else reads it.
    static constexpr int kUpdateOrder = UpdateOrder::kGoalReplay;
    /// Seconds of play shown, ending at the goal, and how fast they run.
    static constexpr double kShownSeconds = 3.0;
    static constexpr double kSpeed = 0.5;
    /// The camera's half height while it shows.
    static constexpr float kCloseSize = 22.0f;
    /// How low and high the close view's centre goes, following the ball.
    static constexpr float kCloseLow = 12.0f;
    static constexpr float kCloseHigh = 16.0f;

    static inline kl::Current<GoalReplay> m_Main;

    GameControl* m_Control = nullptr;
    const Catalog::GameSettings* m_Settings = nullptr;

    /// The goal went in at match time `goalTime`: shows the replay and stops the match, when
    /// goal replays are on, something is shown and the match is played (not a recording played
    /// back). Whether it started.
    bool Begin(double goalTime);
    bool Showing() const { return m_Showing; }
    /// Ends the replay now and puts everything back as the match left it. Called between
    /// frames or as one ends: the frame it ends in must not become a frame of the match.
    void Finish();
    const PoseRing& Ring() const { return m_Ring; }

    void OnCreated() override;
    void OnDisabled() override;
    void Update() override;
    void LateUpdate() override;

private:
    PoseRing::Snapshot Take() const;
    void Show(const PoseRing::Snapshot& s);

    kl::Current<GoalReplay>::Token m_Published;
    PoseRing m_Ring{kShownSeconds + 1.0};
    bool m_Showing = false;
    /// A press asked to skip; the replay ends with this frame.
    bool m_Skipped = false;
    /// The live pitch, taken as the replay's first frame is drawn, put back as it ends.
    bool m_Captured = false;
    PoseRing::Snapshot m_Live;
    float m_LiveCameraSize = 0.0f;
    double m_Cursor = 0.0;
    double m_End = 0.0;
};

}  // namespace Brivo::Kickline::Gameplay
