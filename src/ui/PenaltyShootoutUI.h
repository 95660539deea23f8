#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog
namespace Brivo::Kickline::Gameplay {
class PenaltyShootout;
}

namespace Brivo::Kickline::UI {

class TextTable;

/// The penalty shoot-out's tally over the match: both flags and names, the kicks scored, and a
/// row of marks per side, one for each kick: scored, missed or still to come.
class PenaltyShootoutUI : public kl::Component {
public:
    /// Marks in a row: the five kicks, and sudden death's latest kicks once past them.
    static constexpr std::size_t kMarks = 7;
    static constexpr kl::Color kScored{0.2f, 0.72f, 0.32f, 1.0f};
    static constexpr kl::Color kMissed{0.86f, 0.26f, 0.24f, 1.0f};
    static constexpr kl::Color kToCome{1.0f, 1.0f, 1.0f, 0.35f};

    /// Its widget fields, for the layouts.
    static ScreenType Type();

    kl::Image* TeamLogo1 = nullptr;
    kl::Image* TeamLogo2 = nullptr;
    std::array<kl::Text*, 2> TeamNames{};
    std::array<kl::Text*, 2> TeamScores{};
    std::array<kl::Image*, kMarks> Marks1{};
    std::array<kl::Image*, kMarks> Marks2{};
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    const TextTable* m_Texts = nullptr;

    /// The colour of mark `slot` of side index `side`: the kicks shown start at the first
    /// kick, or later in sudden death so the latest kicks keep a mark.
    static kl::Color MarkColor(const Gameplay::PenaltyShootout& shootout, std::size_t side,
                               std::size_t slot);

    /// After the updates, so it shows the kick this frame decided.
    void LateUpdate() override;
};

}  // namespace Brivo::Kickline::UI
