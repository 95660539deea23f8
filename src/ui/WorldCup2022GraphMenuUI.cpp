/*
 * Draws the knockout bracket from LeagueControl's stage lists and lets the player start the next
 * match, finish the cup or reset it. Refresh does the painting, on enabling and again in every
 * LateUpdate, so the button handlers change state and leave the chart to it. SlotTeam maps a chart
 * slot to a team, and both the flags and the player's marker are derived from it. BtnNext copies
 * the pairing into DataStorage before opening the match items screen; from kCupOver on it goes
 * through FinishCup instead.
 */
#include "ui/WorldCup2022GraphMenuUI.h"

#include <vector>

#include "catalog/Content.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"
#include "tournament/LeagueControl.h"
#include "ui/CupResultSteps.h"
#include "ui/MenuSound.h"
#include "ui/SideDisplay.h"
#include "ui/UIControl.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {
namespace {

using Catalog::LeagueControl;

constexpr kl::Color kShown{1.0f, 1.0f, 1.0f, 1.0f};
// Zero alpha makes a flag invisible while its object stays active.
constexpr kl::Color kEmpty{1.0f, 1.0f, 1.0f, 0.0f};
// Beyond the last stage played (4, after the final) and the debug control's test alike.
constexpr std::int32_t kCupOver = 4;
// Higher than kCupOver on purpose of the tests in Refresh: at level 4 the panel is still shown,
// but with the last-match captions.
constexpr std::int32_t kNoPanelLevel = 7;

// Reads past the end as -1, the value for "no team", which the range checks in ShowSlot and
// Refresh turn into an empty picture.
std::int32_t Entry(const std::vector<std::int32_t>& list, std::size_t i) {
    return i < list.size() ? list[i] : -1;
}

void SetActive(kl::Object* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

// Slots run through the stages as 16, 8, 4 and 2 entries, then the winner: slot 18 is entry 2 of
// the second list, slot 29 is entry 1 of the fourth. The level gates each later list, because a
// reset leaves old lists in place and their teams would otherwise appear in stages not reached
// yet.
std::int32_t WorldCup2022GraphMenuUI::SlotTeam(const LeagueControl& league, std::size_t slot) {
    const std::int32_t level = league.WorldCup2022_Level;
    if (slot < 16) return Entry(league.WorldCup2022_Teams1, slot);
    if (slot < 24) return level > 0 ? Entry(league.WorldCup2022_Teams2, slot - 16) : -1;
    if (slot < 28) return level > 1 ? Entry(league.WorldCup2022_Teams3, slot - 24) : -1;
    if (slot < 30) return level > 2 ? Entry(league.WorldCup2022_Teams4, slot - 28) : -1;
    // A final lost is no title.
    if (slot == kWinnerSlot && level >= kCupOver && !league.WorldCup2022_Eliminated)
        return league.WorldCup2022_PlayerTeamID;
    return -1;
}

std::size_t WorldCup2022GraphMenuUI::MarkerSlot(const LeagueControl& league) {
    // The slots are walked in stage order, so the last match is the furthest stage.
    std::size_t marker = kSlots;
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        if (SlotTeam(league, slot) == league.WorldCup2022_PlayerTeamID) marker = slot;
    return marker;
}

// Needs m_Contents to be set; Refresh checks it before calling. A slot without a flag widget is
// skipped.
void WorldCup2022GraphMenuUI::ShowSlot(std::size_t slot, std::int32_t team) {
    kl::Image* flag = ChartTeamFlags[slot];
    if (!flag) return;
    const auto& teams = m_Contents->m_Teams;
    // A stage not reached yet shows an empty slot, not a flag left from an earlier cup.
    const bool known = team >= 0 && static_cast<std::size_t>(team) < teams.size();
    flag->sprite = known ? teams[static_cast<std::size_t>(team)].FlagImage : "";
    flag->color = known ? kShown : kEmpty;
}

void WorldCup2022GraphMenuUI::Refresh() {
    if (!m_Contents || !m_LeagueControl) return;
    const LeagueControl& league = *m_LeagueControl;
    const auto& teams = m_Contents->m_Teams;
    const bool panel = league.WorldCup2022_Level < kNoPanelLevel;
    SetActive(NextMatchPanel, panel);
    SetActive(NewLeagueButton, panel);
    if (panel) {
        const std::array<std::int32_t, 2> sides{league.WorldCup2022_PlayerTeamID,
                                                league.WorldCup2022_TeamID2};
        for (std::size_t side = 0; side < 2; ++side) {
            const std::int32_t team = sides[side];
            const bool known = team >= 0 && static_cast<std::size_t>(team) < teams.size();
            // Null for an id outside the team list, which blanks both the logo and the name below
            // instead of keeping the last pairing's.
            const Catalog::Team* t = known ? &teams[static_cast<std::size_t>(team)] : nullptr;
            if (TeamLogos[side]) {
                TeamLogos[side]->sprite = t ? t->FlagImage : "";
                TeamLogos[side]->color = t ? kShown : kEmpty;
            }
            if (TeamNames[side]) TeamNames[side]->text = t ? TeamName(*t, m_Texts) : "";
        }
    }
    SetActive(ChartPanel, true);
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        ShowSlot(slot, SlotTeam(league, slot));

    if (ChartPlayerTeam) {
        const std::size_t marker = MarkerSlot(league);
        // The marker needs both a slot with the player's team and a flag widget in that slot;
        // otherwise it is hidden.
        const bool placed = marker < kSlots && ChartTeamFlags[marker];
        ChartPlayerTeam->GetObject().SetActive(placed);
        auto* ring = ChartPlayerTeam->GetObject().GetComponent<kl::RectTransform>();
        auto* slot = placed ? ChartTeamFlags[marker]->GetObject().GetComponent<kl::RectTransform>()
                            : nullptr;
        if (ring && slot) {
            ring->anchorMin = slot->anchorMin;
            ring->anchorMax = slot->anchorMax;
            ring->anchoredPosition = slot->anchoredPosition;
        }
    }
    if (m_Texts) {
        // Levels 0 to 3 still have a match to play; from 4 on the button and caption speak of what
        // comes after the last one.
        const bool toPlay = league.WorldCup2022_Level < kCupOver;
        if (NextText)
            NextText->text = m_Texts->Get(toPlay ? "cup_bracket.play" : "cup_bracket.next");
        if (NextMatchCaption)
            NextMatchCaption->text =
                m_Texts->Get(toPlay ? "cup_bracket.next_match" : "cup_bracket.last_match");
    }
}

void WorldCup2022GraphMenuUI::OnEnabled() {
    // Set only on enabling, unlike the rest of the screen, so a later change of m_DebugControls
    // shows at the next enabling.
    SetActive(DebugButton, m_DebugControls);
    Refresh();  // the first frame shown is already right
}

void WorldCup2022GraphMenuUI::LateUpdate() {
    Refresh();
}

// Without m_Contents no id counts as a team, so BtnNext and DebugMatchResults set up no match
// then.
bool WorldCup2022GraphMenuUI::IsTeam(std::int32_t team) const {
    return m_Contents && team >= 0 && static_cast<std::size_t>(team) < m_Contents->m_Teams.size();
}

// Callers must have checked m_DataStorage and m_LeagueControl, as both are used here unchecked.
// The match type is set before navigating because the elimination screen's Exit switches on it:
// with a friendly type left over, that button would do nothing.
void WorldCup2022GraphMenuUI::FinishCup() {
    m_DataStorage->MatchType = Catalog::MatchTypes::WorldCup2022;
    UIControl* ui = UIControl::Current();
    if (!ui) return;
    UIControl::Go(ui->m_WorldCup2022GraphMenuUI, m_LeagueControl->WorldCup2022_Eliminated
                                                     ? ui->m_WorldCup2022EliminateMenuUI
                                                     : ui->m_CupRewardMenuUI);
}

void WorldCup2022GraphMenuUI::BtnNext() {
    PlayMenuSound("Click");
    if (!m_DataStorage || !m_LeagueControl) return;
    // Comes before the team checks, so a finished cup can be left even when there is no next
    // pairing.
    if (m_LeagueControl->WorldCup2022_Level >= kCupOver) return FinishCup();
    // A list without the player's team leaves no opponent: there is no match to set up.
    if (!IsTeam(m_LeagueControl->WorldCup2022_TeamID1) ||
        !IsTeam(m_LeagueControl->WorldCup2022_TeamID2))
        return;
    m_DataStorage->Team1ID = m_LeagueControl->WorldCup2022_TeamID1;
    m_DataStorage->Team2ID = m_LeagueControl->WorldCup2022_TeamID2;
    m_DataStorage->MatchType = Catalog::MatchTypes::WorldCup2022;
    if (auto* ui = UIControl::Current())
        UIControl::Go(ui->m_WorldCup2022GraphMenuUI, ui->m_MatchItemsMenuUI);
}

void WorldCup2022GraphMenuUI::BtnBack() {
    PlayMenuSound("Click");
    if (auto* ui = UIControl::Current())
        UIControl::Go(ui->m_WorldCup2022GraphMenuUI, ui->m_MainMenuUI);
}

void WorldCup2022GraphMenuUI::BtnResetCup() {
    PlayMenuSound("Click");
    if (!m_DataStorage || !m_LeagueControl) return;
    // The lists and the level stay; the next draw overwrites them.
    m_LeagueControl->HaveSavedWorldCup2022 = false;
    m_LeagueControl->SaveData();
    m_DataStorage->SaveData();
    if (auto* ui = UIControl::Current())
        UIControl::Go(ui->m_WorldCup2022GraphMenuUI, ui->m_MainMenuUI);
}

void WorldCup2022GraphMenuUI::DebugMatchResults() {
    if (!m_DataStorage || !m_LeagueControl) return;
    LeagueControl& league = *m_LeagueControl;
    // After the final there is no match left to record.
    if (league.WorldCup2022_Level >= kCupOver) return FinishCup();
    if (!IsTeam(league.WorldCup2022_TeamID1) || !IsTeam(league.WorldCup2022_TeamID2)) return;
    m_DataStorage->Team1ID = league.WorldCup2022_TeamID1;
    m_DataStorage->Team2ID = league.WorldCup2022_TeamID2;
    m_DataStorage->MatchType = Catalog::MatchTypes::WorldCup2022;
    TakeCupResultSteps(league.HandleMatchEnd_WorldCup2022({{2, 1}}), league, *m_DataStorage,
                       Ctx().scenes());
    // The result has to be recorded first; the next level and then the next pairing are worked out
    // after it.
    league.CalculateNextLevel_WorldCup2022();
    league.CalculateNextMatch_WorldCup2022();
    // Set before saving and loading, so the main menu finds a cup match just played and forwards
    // to the bracket. BtnExit on the elimination screen clears the same flag to stop that.
    m_DataStorage->PlayedCupMatch = true;
    league.SaveData();
    m_DataStorage->SaveData();
    Ctx().scenes().LoadScene("MainMenu");
}

ScreenType WorldCup2022GraphMenuUI::Type() {
    // The strings are the names layouts use, so renaming a member must leave its string unchanged
    // unless the layouts change too.
    return ScreenTypeOf<WorldCup2022GraphMenuUI>("WorldCup2022GraphMenuUI")
        .Handler("BtnNext", &WorldCup2022GraphMenuUI::BtnNext)
        .Handler("BtnBack", &WorldCup2022GraphMenuUI::BtnBack)
        .Handler("BtnResetCup", &WorldCup2022GraphMenuUI::BtnResetCup)
        .Handler("DebugMatchResults", &WorldCup2022GraphMenuUI::DebugMatchResults)
        .Field("ChartPlayerTeam", &WorldCup2022GraphMenuUI::ChartPlayerTeam)
        .Field("ChartTeamFlags", &WorldCup2022GraphMenuUI::ChartTeamFlags)
        .Field("ChartPanel", &WorldCup2022GraphMenuUI::ChartPanel)
        .Field("TeamNames", &WorldCup2022GraphMenuUI::TeamNames)
        .Field("TeamLogos", &WorldCup2022GraphMenuUI::TeamLogos)
        .Field("NextMatchPanel", &WorldCup2022GraphMenuUI::NextMatchPanel)
        .Field("NewLeagueButton", &WorldCup2022GraphMenuUI::NewLeagueButton)
        .Field("PlayerTeamScoreText", &WorldCup2022GraphMenuUI::PlayerTeamScoreText)
        .Field("NextText", &WorldCup2022GraphMenuUI::NextText)
        .Field("NextMatchCaption", &WorldCup2022GraphMenuUI::NextMatchCaption)
        .Field("DebugButton", &WorldCup2022GraphMenuUI::DebugButton)
        .Build();
}

}  // namespace Brivo::Kickline::UI
