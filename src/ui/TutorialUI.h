#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Component.h"
#include "ui/kit/MenuCommandTarget.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
}

namespace Brivo::Kickline::UI {

/// The tutorial: picture pages shown one at a time from the first each time the screen is
/// shown. A touch or a held mouse button turns to the next page once the page has been up for
/// more than a second; after the last page it returns to the main menu. Enter, Space, A, Tab and
/// the right and down arrows turn the page as a touch does (a key cannot be the press that
/// opened the screen); Escape or B is its Back control.
class TutorialUI : public kl::Component, public MenuCommandTarget {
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
    bool OnMenuCommand(const kl::MenuCommand& command) override;

    /// Shows page `num` alone.
    void EnableTutorial(int num);
    void DisableAllTutorials();
    void BtnBack();
    int PageCount() const;

private:
    void HideAll();
    /// The next page, or the main menu after the last.
    void Turn();
};

}  // namespace Brivo::Kickline::UI
