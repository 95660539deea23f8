#pragma once

#include <array>

#include "platform/core/Component.h"
#include "ui/kit/MenuCommandTarget.h"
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

/// The in-match display: both flags, the score, the whole seconds left (of the golden goal once
/// it is on, with its caption) and the pause button.
class MatchUI : public kl::Component, public MenuCommandTarget {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    kl::Image* TeamLogo1 = nullptr;
    kl::Image* TeamLogo2 = nullptr;
    std::array<kl::Text*, 2> TeamScores{};
    kl::Text* MatchTime = nullptr;
    /// Says a golden goal or the penalties are on; empty in normal time.
    kl::Text* PhaseText = nullptr;
    /// "Replay" while a goal replay shows; empty otherwise.
    kl::Text* ReplayMark = nullptr;
    const TextTable* m_Texts = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;

    void BtnPause();
    /// With two people on this device, the pad splits: side 1's in the left half, side 2's
    /// mirrored in the right.
    void Start() override;
    /// Start, the Pause key and Escape (a phone's Back) do what BtnPause does. A controller's B
    /// is a shot here, not a way back; the arrows steer, so the display takes no focus.
    bool OnMenuCommand(const kl::MenuCommand& command) override;
    /// Losing focus (or the app going to the background) pauses as well and saves the profile.
    void Update() override;
    /// After the updates, so it shows what this frame made of the match and the profile.
    void LateUpdate() override;
};

}  // namespace Brivo::Kickline::UI
