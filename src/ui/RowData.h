#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
class Text;
}  // namespace kl

namespace Brivo::Kickline::UI {

/// One row of a team standings table. Whoever fills the table sets the texts and the highlight;
/// the row only keeps its background in the colour of its state.
class RowData : public kl::Component {
public:
    /// Its widget fields, for the layouts.
    static ScreenType Type();

    kl::Text* Text_TeamName = nullptr;
    kl::Text* Text_TeamScore = nullptr;
    kl::Text* Text_TeamWin = nullptr;
    kl::Text* Text_TeamGoals = nullptr;
    kl::Text* Text_TeamLosses = nullptr;
    kl::Image* m_Background = nullptr;
    /// [0] the normal background, [1] the highlighted one.
    std::vector<kl::Color> m_BackgroundColors;
    bool m_Highlighted = false;

    void LateUpdate() override;
};

}  // namespace Brivo::Kickline::UI
