#pragma once

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TextTable;

/// The end of a World Cup: the champion's message after a won final, the elimination message
/// otherwise; Exit leaves for the main menu. Held by the main menu and by both match scenes.
class WorldCup2022EliminateMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    kl::Text* m_WinText = nullptr;
    /// Lit gold for a champion, dimmed after an elimination.
    kl::Image* Trophy = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    const TextTable* m_Texts = nullptr;

    void BtnExit();

    /// The message is chosen the first time the screen is shown in its scene.
    void OnEnabled() override;

private:
    bool m_Shown = false;
};

}  // namespace Brivo::Kickline::UI
