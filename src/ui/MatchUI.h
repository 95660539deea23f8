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

/// The in-match display: both flags, the score, the whole seconds left and the pause button.
class MatchUI : public kl::Component {
public:
    kl::Image* TeamLogo1 = nullptr;
    kl::Image* TeamLogo2 = nullptr;
    std::array<kl::Text*, 2> TeamScores{};
    kl::Text* MatchTime = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;

    void BtnPause();
    /// After the updates, so it shows what this frame made of the match and the profile.
    void LateUpdate() override;
};

}  // namespace Brivo::Kickline::UI
