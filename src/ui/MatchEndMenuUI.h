#pragma once

#include <array>

#include "platform/core/Component.h"

namespace kl {
class Image;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

/// The match-end screen as a result panel: both flags and the final score (its controls come
/// with the match flow).
class MatchEndMenuUI : public kl::Component {
public:
    kl::Image* TeamLogo1 = nullptr;
    kl::Image* TeamLogo2 = nullptr;
    std::array<kl::Text*, 2> TeamScores{};
    kl::Text* ResultText = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;

    /// After the updates, so it shows what this frame made of the match and the profile.
    void LateUpdate() override;
};

}  // namespace Brivo::Kickline::UI
