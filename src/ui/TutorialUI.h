#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
}

namespace Brivo::Kickline::UI {

/// The tutorial: picture pages shown one at a time from the first each time the screen is
/// shown. A touch or a held mouse button turns to the next page once the page has been up for
/// more than a second; after the last page it returns to the main menu.
class TutorialUI : public kl::Component {
public:
    static constexpr std::size_t kMaxPages = 4;
    static constexpr double kGuardSeconds = 1.0;

    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    /// The pages in order; the layout fills the first ones (at least one).
    std::array<kl::Image*, kMaxPages> m_Tutorials{};
    int m_TutorialNum = -1;
    float TutorialStartTime = 0.0f;

    void OnEnabled() override;
    void Update() override;

    /// Shows page `num` alone.
    void EnableTutorial(int num);
    void DisableAllTutorials();
    void BtnBack();
    int PageCount() const;

private:
    void HideAll();
};

}  // namespace Brivo::Kickline::UI
