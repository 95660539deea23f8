#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class AsyncLoad;
class Image;
class RectTransform;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TextTable;

/// The loading screen between set-up and kick-off: both teams, and the match scene of the chosen
/// pitch loading in the background. The switch waits until more than four seconds of game time
/// after the load began, however soon the load is ready.
class MatchLoadingMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    static constexpr float kMinimumSeconds = 4.0f;

    kl::Text* LoadingText = nullptr;
    /// The running load of the match scene (shared with the scene manager, which advances it).
    std::shared_ptr<kl::AsyncLoad> AsOp;
    /// Game time when the load began.
    float StartTime = 0.0f;
    std::array<kl::Image*, 2> TeamLogos{};
    kl::Text* PlayerTeamTitle = nullptr;
    kl::Text* OpponentTeamTitle = nullptr;
    /// The bar's fill, stretched inside its track; its right edge follows the progress.
    kl::RectTransform* m_ProgressBar = nullptr;
    /// Shows the pitch about to be played: its backdrop from `m_PitchBackdrops`, by pitch.
    kl::Image* m_Background = nullptr;
    std::vector<std::string> m_PitchBackdrops;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    const TextTable* m_Texts = nullptr;

    /// First show (set-up's next control): both teams shown, the pitch's match scene loading
    /// with its activation held back.
    void OnCreated() override;
    /// After the updates: lets the switch happen once the hold is over and shows the progress.
    void LateUpdate() override;
};

}  // namespace Brivo::Kickline::UI
