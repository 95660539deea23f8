#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
class LeagueControl;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TextTable;

/// The World Cup bracket: the 16-8-4-2 chart of flags with the player's team ringed on the
/// furthest stage it has reached, the next match, and the way on (the match, or the end of the
/// cup), back, or to a new cup.
class WorldCup2022GraphMenuUI : public kl::Component {
public:
    /// Chart slots: 0-15 the last 16 in bracket order, 16-23 the quarter-finalists, 24-27 the
    /// semi-finalists, 28-29 the finalists, 30 the winner.
    static constexpr std::size_t kSlots = 31;
    static constexpr std::size_t kWinnerSlot = 30;

    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    kl::Image* ChartPlayerTeam = nullptr;
    std::array<kl::Image*, kSlots> ChartTeamFlags{};
    kl::Object* BtnPrefab1 = nullptr;  ///< not read
    std::string CrossImage1;           ///< not read
    std::string CupImage1;             ///< not read
    kl::Object* ChartPanel = nullptr;
    std::array<kl::Text*, 2> TeamNames{};
    std::array<kl::Image*, 2> TeamLogos{};
    kl::Object* NextMatchPanel = nullptr;
    kl::Object* NewLeagueButton = nullptr;
    kl::Text* PlayerTeamScoreText = nullptr;  ///< not read
    /// The Next control's label: "Play" while a match is to come, then the way to the cup's end.
    kl::Text* NextText = nullptr;
    /// "Next match" while one is to come, "Last match" after the final.
    kl::Text* NextMatchCaption = nullptr;
    /// The development control, shown only with `m_DebugControls`.
    kl::Object* DebugButton = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    Catalog::LeagueControl* m_LeagueControl = nullptr;
    const TextTable* m_Texts = nullptr;
    bool m_DebugControls = false;

    void BtnNext();
    void BtnBack();
    void BtnResetCup();
    /// Plays the next match without playing it: a 2-1 win for the player's team.
    void DebugMatchResults();

    /// The team a chart slot shows for this tournament state, or -1 for a stage not reached.
    static std::int32_t SlotTeam(const Catalog::LeagueControl& league, std::size_t slot);
    /// The slot the marker sits on: the furthest the player's team has reached.
    static std::size_t MarkerSlot(const Catalog::LeagueControl& league);

    void OnEnabled() override;
    /// After the updates, so it shows what this frame made of the tournament.
    void LateUpdate() override;

private:
    void Refresh();
    void ShowSlot(std::size_t slot, std::int32_t team);
    void FinishCup();
    bool IsTeam(std::int32_t team) const;
};

}  // namespace Brivo::Kickline::UI
