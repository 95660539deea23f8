#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "profile/CareerMatch.h"

namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::Replay {

/// Adds the match of its scene to the player's career once it is over, with the time of each
/// goal and the name of its recording (after the scene's MatchRecorder has kept it), and saves
/// the profile. A match left before its end is not counted.
class CareerRecorder : public kl::Component {
public:
    Catalog::DataStorage* m_DataStorage = nullptr;
    const Catalog::Content* m_Contents = nullptr;

    bool Done() const { return m_Done; }

    /// After the match's own updates, so a goal is seen in the frame it counts.
    void LateUpdate() override;

    /// "2027-01-03" for today in UTC.
    static std::string TodayUtc();

private:
    std::array<std::int32_t, 2> m_Seen{0, 0};
    std::vector<Catalog::CareerGoal> m_Goals;
    bool m_Done = false;
};

}  // namespace Brivo::Kickline::Replay
