#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"

namespace Brivo::Kickline::Catalog {
class GameSettings;
}

namespace Brivo::Kickline::Gameplay {

class GameControl;

/// Short vibration pulses for the match's big moments, when the settings allow them: a strong
/// one for a goal, a light one for every shot as it begins.
class MatchVibration : public kl::Component {
public:
    static constexpr float kGoalStrength = 0.8f;
    static constexpr int kGoalMilliseconds = 250;
    static constexpr float kShotStrength = 0.35f;
    static constexpr int kShotMilliseconds = 60;

    GameControl* m_GameControl = nullptr;
    const Catalog::GameSettings* m_Settings = nullptr;

    void LateUpdate() override;

private:
    std::int32_t m_Goals = 0;
    std::array<bool, 2> m_Shooting{false, false};
};

}  // namespace Brivo::Kickline::Gameplay
