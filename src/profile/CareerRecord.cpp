/*
 * Feeds each finished match to the overall tally, the tally of its side 1 team and the win run,
 * then keeps it whole in a bounded queue; Restore replaces all of that state at once.
 */
#include "profile/CareerRecord.h"

#include <algorithm>
#include <utility>

namespace Brivo::Kickline::Catalog {

void CareerRecord::Add(CareerMatch match) {
    m_Totals.Count(match);
    m_Teams[match.teams[0]].Count(match);
    // A draw ends the run just as a loss does.
    m_CurrentRun = match.Winner() == 0 ? m_CurrentRun + 1 : 0;
    m_LongestRun = std::max(m_LongestRun, m_CurrentRun);
    // Moved only now, because the counting above still reads the match.
    m_Recent.push_back(std::move(match));
    while (m_Recent.size() > kKept)
        m_Recent.pop_front();
}

void CareerRecord::Restore(CareerTally totals, std::map<std::string, CareerTally> teams,
                           std::deque<CareerMatch> recent, std::int32_t cupsWon,
                           std::int32_t longestRun, std::int32_t currentRun) {
    m_Totals = totals;
    m_Teams = std::move(teams);
    m_Recent = std::move(recent);
    m_CupsWon = cupsWon;
    m_LongestRun = longestRun;
    m_CurrentRun = currentRun;
}

}  // namespace Brivo::Kickline::Catalog
