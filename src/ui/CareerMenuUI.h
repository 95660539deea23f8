#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
class Object;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TextTable;

/// The career screen of the main menu: the totals of every match played and the last results,
/// newest first, with both flags and names. The arrows by the totals' heading step through the
/// teams the player has played with, showing that team's tallies (cups and the winning run are
/// the career's). Back returns to the main menu.
class CareerMenuUI : public kl::Component {
public:
    static ScreenType Type();

    static constexpr std::size_t kRows = 20;

    /// "All matches", or the team whose tallies show.
    kl::Text* m_TotalsHeading = nullptr;
    kl::Text* m_Played = nullptr;
    kl::Text* m_Won = nullptr;
    kl::Text* m_Drawn = nullptr;
    kl::Text* m_Lost = nullptr;
    kl::Text* m_GoalsFor = nullptr;
    kl::Text* m_GoalsAgainst = nullptr;
    kl::Text* m_CupsWon = nullptr;
    kl::Text* m_SeasonsWon = nullptr;
    kl::Text* m_LongestRun = nullptr;
    /// Shown while no match has been played.
    kl::Object* m_NoMatches = nullptr;
    /// One row per result; a row with no result is hidden.
    std::array<kl::Object*, kRows> m_Rows{};
    std::array<kl::Text*, kRows> m_RowDays{};
    std::array<kl::Image*, kRows> m_RowFlags1{};
    std::array<kl::Text*, kRows> m_RowNames1{};
    std::array<kl::Text*, kRows> m_RowScores1{};
    std::array<kl::Text*, kRows> m_RowScores2{};
    std::array<kl::Text*, kRows> m_RowNames2{};
    std::array<kl::Image*, kRows> m_RowFlags2{};
    const Catalog::Content* m_Contents = nullptr;
    const Catalog::DataStorage* m_DataStorage = nullptr;
    const TextTable* m_Texts = nullptr;

    void BtnBack();
    /// The previous or next team of side 1, by name, with all matches between the last and the
    /// first.
    void BtnPrevTeam();
    void BtnNextTeam();
    /// The team whose tallies show; empty for all matches.
    const std::string& ShownTeam() const { return m_Team; }

    void OnEnabled() override;

    /// Fills the screen from the profile each frame it is shown (the language may change).
    void LateUpdate() override;

private:
    void ShowRow(std::size_t row, std::size_t match);
    void StepTeam(int by);

    std::string m_Team;
};

}  // namespace Brivo::Kickline::UI
