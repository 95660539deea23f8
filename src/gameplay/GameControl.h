#pragma once

#include <array>
#include <cstdint>

#include "gameplay/PenaltyShootout.h"
#include "platform/core/Component.h"
#include "platform/core/Current.h"
#include "platform/core/Routine.h"

namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::Gameplay {

class MatchScreenRegistry;
class Player;

/// The match controller: clock, score and state; puts the chosen ball on the pitch, turns a goal
/// into a point and a restart, ends the match at time-up, pauses and resumes. A knock-out that
/// is level at time-up goes on to a golden goal, then to a penalty shoot-out.
class GameControl : public kl::Component {
public:
    static constexpr int kStateNotStarted = 0;
    static constexpr int kStatePlaying = 1;
    static constexpr int kStateGoal = 2;
    static constexpr int kStateOver = 3;
    /// Penalties: one kick at a time, goals count only for the kick being taken.
    static constexpr int kStateShootout = 4;

    /// Seconds of play the golden goal lasts before the shoot-out.
    static constexpr float kGoldenGoalSeconds = 30.0f;
    /// A penalty: players and ball placed and still for this long, then the kicker has this
    /// long to shoot (else a miss), then the struck ball this long to go in.
    static constexpr double kKickSetUpSeconds = 1.0;
    static constexpr double kKickWindowSeconds = 5.0;
    static constexpr double kKickFlightSeconds = 3.0;
    /// The computer kicker shoots after this long, plus up to kComputerKickSpread more.
    static constexpr double kComputerKickDelay = 0.6;
    static constexpr double kComputerKickSpread = 0.8;

    enum class Phase { Regular, GoldenGoal, Shootout };
    /// A ball lying this long (seconds of play) out of every character's reach is dropped again.
    static constexpr float kDeadBallSeconds = 3.0f;
    /// Slower than this (units per second) the ball counts as lying still.
    static constexpr float kStillSpeed = 1.0f;
    /// The clock of a match set up as 3 minutes, the shortest; longer ones run in proportion.
    static constexpr float kShortestMatchSeconds = 40.0f;

    /// Seconds of play for a match length chosen in set-up (3 to 6 minutes; kept within them):
    /// 40, 53, 67 and 80.
    static float MatchSeconds(std::int32_t minutes);

    /// The controller of the running match; the latest created wins.
    static inline kl::Current<GameControl> m_Main;

    std::array<Player*, 2> m_Players{};
    bool SlowMoActive = false;
    float SlowMoTime = 0.0f;
    bool Pause = false;
    std::int32_t m_GameState = kStateNotStarted;
    float MatchTime = 0.0f;
    float MatchLimitTime = 5.0f;
    std::array<std::int32_t, 2> m_PlayersScore{0, 0};
    Catalog::Content* m_Content = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    /// The scene's screen registry: the in-match display, pause and match-end screens.
    MatchScreenRegistry* m_Screens = nullptr;
    /// Seconds of play the ball has lain still out of every character's reach.
    float m_DeadBallTime = 0.0f;
    /// The match must have a winner (set by the scene from the match kind).
    bool m_KnockOut = false;
    Phase m_Phase = Phase::Regular;
    /// Seconds of the golden goal left.
    float GoldenGoalTime = 0.0f;
    PenaltyShootout m_Shootout;

    /// The side index that won (0 side 1, 1 side 2) on goals or on penalties; -1 a draw.
    int Winner() const;
    /// This daily match used up the day as it started, so a win pays the day's reward; a
    /// replay on a used day pays nothing.
    bool m_PaysDailyReward = false;

    /// A goal went into goal `goalNum`; acted on only while playing.
    void HandleGoalTrigger(std::int32_t goalNum);
    /// Asked by the screens: taken through the match's commands (MatchCommands) when it has
    /// them, so a recording holds them, else at once.
    void PauseGame();
    void ResumeGame();
    /// Stops or restarts the clock and switches the screens, now.
    void ApplyPause();
    void ApplyResume();
    /// Only the screens of a pause (the pause screen) or of play (the match display).
    void ShowPauseScreens(bool paused);

    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnDisabled() override;

private:
    enum class KickStage { SettingUp, Waiting, Struck };

    kl::Routine Co_HandleGoal(std::int32_t goalNum);
    void EndMatch();
    void StartGoldenGoal();
    void GoldenGoalScored(std::int32_t goalNum);
    void StartShootout();
    void SetUpKick();
    void PlaceForKick();
    void StepShootout(double deltaTime);
    void KickEntered(std::int32_t goalNum);
    void FinishKick(bool scored, const char* how);
    void CelebrateGoal();
    void SetControlEnabled(bool enabled);
    void WatchDeadBall(float deltaTime);
    kl::Current<GameControl>::Token m_Published;
    KickStage m_KickStage = KickStage::SettingUp;
    double m_KickTimer = 0.0;
    double m_KickDelay = 0.0;
};

}  // namespace Brivo::Kickline::Gameplay
