/*
 * Compares the score and the shooting flags with those kept from the previous frame and turns a
 * rise into one pulse, a goal taking precedence over a shot.
 */
#include "gameplay/MatchVibration.h"

#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "platform/core/Context.h"
#include "platform/device/Haptics.h"
#include "profile/GameSettings.h"

namespace Brivo::Kickline::Gameplay {

void MatchVibration::LateUpdate() {
    if (!m_GameControl) return;
    const std::int32_t goals = m_GameControl->m_PlayersScore[0] + m_GameControl->m_PlayersScore[1];
    bool shot = false;
    for (std::size_t i = 0; i < m_Shooting.size(); ++i) {
        const Player* p = m_GameControl->m_Players[i];
        const bool shooting = p && p->m_IsShooting;
        shot = shot || (shooting && !m_Shooting[i]);
        m_Shooting[i] = shooting;
    }
    const bool goal = goals > m_Goals;
    // Stored before the haptics and settings check, so switching vibration on later does not pulse
    // for a goal already counted.
    m_Goals = goals;
    kl::Haptics* haptics = Ctx().haptics();
    if (!haptics || (m_Settings && !m_Settings->Vibration)) return;
    if (goal)
        haptics->Pulse(kGoalStrength, kGoalMilliseconds);
    else if (shot)
        haptics->Pulse(kShotStrength, kShotMilliseconds);
}

}  // namespace Brivo::Kickline::Gameplay
