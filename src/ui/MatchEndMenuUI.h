#pragma once

#include <array>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
class LeagueControl;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TextTable;

/// The match-end screen: both flags, names, the final score and the shoot-out's, if any. `Next`
/// hands a World Cup result to the tournament, pays a won daily match's reward (the day was used
/// at kick-off) and goes back to the main menu; a lost World Cup match leaves the elimination
/// screen shown. After a friendly, `PlayAgain` plays the same teams and set-up again from kick-off.
class MatchEndMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    kl::Image* TeamLogo1 = nullptr;
    kl::Image* TeamLogo2 = nullptr;
    std::array<kl::Text*, 2> TeamNames{};
    std::array<kl::Text*, 2> TeamScores{};
    kl::Text* ResultText = nullptr;
    /// The shoot-out's score, when penalties decided the match; empty otherwise.
    kl::Text* PenaltiesText = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    Catalog::LeagueControl* m_LeagueControl = nullptr;
    const TextTable* m_Texts = nullptr;

    void Next();
    /// A fresh match of the same teams and set-up; offered after a friendly only (a daily
    /// match's day is used, a cup match must be recorded by Next).
    void PlayAgain();
    bool PlayAgainOffered() const;

    /// After the updates, so it shows what this frame made of the match and the profile.
    void LateUpdate() override;

private:
    void BackToMainMenu();
};

}  // namespace Brivo::Kickline::UI
