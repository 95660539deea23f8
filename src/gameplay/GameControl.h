#pragma once

#include <array>
#include <cstdint>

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
/// into a point and a restart, ends the match at time-up, pauses and resumes.
class GameControl : public kl::Component {
public:
    static constexpr int kStateNotStarted = 0;
    static constexpr int kStatePlaying = 1;
    static constexpr int kStateGoal = 2;
    static constexpr int kStateOver = 3;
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
    /// This daily match used up the day as it started, so a win pays the day's reward; a
    /// replay on a used day pays nothing.
    bool m_PaysDailyReward = false;

    /// A goal went into goal `goalNum`; acted on only while playing.
    void HandleGoalTrigger(std::int32_t goalNum);
    void PauseGame();
    void ResumeGame();

    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnDisabled() override;

private:
    kl::Routine Co_HandleGoal(std::int32_t goalNum);
    void SetControlEnabled(bool enabled);
    void WatchDeadBall(float deltaTime);
    kl::Current<GameControl>::Token m_Published;
};

}  // namespace Brivo::Kickline::Gameplay
