#include "gameplay/PenaltyShootout.h"

#include <algorithm>

namespace Brivo::Kickline::Gameplay {

void PenaltyShootout::Record(bool scored) {
    if (Decided()) return;
    m_Kicks[NextSide()].push_back(scored);
}

std::array<int, 2> PenaltyShootout::Goals() const {
    std::array<int, 2> goals{};
    for (std::size_t side = 0; side < 2; ++side)
        goals[side] =
            static_cast<int>(std::count(m_Kicks[side].begin(), m_Kicks[side].end(), true));
    return goals;
}

bool PenaltyShootout::Decided() const {
    return Winner() >= 0;
}

int PenaltyShootout::Winner() const {
    const auto goals = Goals();
    const int taken0 = static_cast<int>(m_Kicks[0].size());
    const int taken1 = static_cast<int>(m_Kicks[1].size());
    if (taken0 <= kRoundKicks && taken1 <= kRoundKicks) {
        // In the five: over once the kicks one side has left cannot make up the gap.
        const int left0 = kRoundKicks - taken0;
        const int left1 = kRoundKicks - taken1;
        if (goals[0] > goals[1] + left1) return 0;
        if (goals[1] > goals[0] + left0) return 1;
        return -1;
    }
    // Sudden death: after each pair.
    if (taken0 != taken1 || goals[0] == goals[1]) return -1;
    return goals[0] > goals[1] ? 0 : 1;
}

}  // namespace Brivo::Kickline::Gameplay
