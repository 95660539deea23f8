/*
 * Redraws the career screen's widgets from the profile's career record and keeps no copy of the
 * numbers between frames. The state that lasts is m_Team, empty for all matches: the arrow buttons
 * move it through StepTeam, OnEnabled clears it, and LateUpdate reads it to choose between the
 * totals and one team's tallies. LateUpdate then passes the rows that have a match to ShowRow,
 * which relies on the null checks made there. A press therefore shows its effect at the next
 * LateUpdate.
 */
#include "ui/CareerMenuUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/Content.h"
#include "platform/core/Object.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "ui/MenuSound.h"
#include "ui/SideDisplay.h"
#include "ui/UIControl.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {
namespace {

// The result points into content.m_Teams, so it must not be kept across a change to that list.
// Null means the catalogue has no team of that name; the callers then show the recorded name
// itself.
const Catalog::Team* TeamNamed(const Catalog::Content& content, const std::string& name) {
    const auto it = std::find_if(content.m_Teams.begin(), content.m_Teams.end(),
                                 [&](const Catalog::Team& t) { return t.Name == name; });
    return it == content.m_Teams.end() ? nullptr : &*it;
}

}  // namespace

void CareerMenuUI::LateUpdate() {
    if (!m_DataStorage || !m_Texts || !m_Contents) return;
    const Catalog::CareerRecord& career = m_DataStorage->Career;
    const auto team = career.Teams().find(m_Team);
    // Clearing an unknown name here also guards the next line: team->second is read only when
    // m_Team is not empty, and then the iterator is known to be valid.
    if (team == career.Teams().end()) m_Team.clear();
    const Catalog::CareerTally& t = m_Team.empty() ? career.Totals() : team->second;
    if (m_TotalsHeading) {
        const Catalog::Team* shown = m_Team.empty() ? nullptr : TeamNamed(*m_Contents, m_Team);
        m_TotalsHeading->text = m_Team.empty() ? m_Texts->Get("career.totals")
                                : shown        ? TeamName(*shown, m_Texts)
                                               : m_Team;
    }
    const std::pair<kl::Text*, std::int32_t> numbers[] = {
        {m_Played, t.played},
        {m_Won, t.won},
        {m_Drawn, t.drawn},
        {m_Lost, t.lost},
        {m_GoalsFor, t.goalsFor},
        {m_GoalsAgainst, t.goalsAgainst},
        {m_CupsWon, career.CupsWon()},
        {m_SeasonsWon, career.SeasonsWon()},
        {m_LongestRun, career.LongestRun()},
    };
    for (const auto& [label, value] : numbers)
        if (label) label->text = m_Texts->Number(value);

    const std::size_t kept = career.Recent().size();
    if (m_NoMatches) m_NoMatches->SetActive(kept == 0);
    // The last entry of Recent() goes to row 0. With 3 matches, rows 0, 1 and 2 take indexes 2, 1
    // and 0 and rows 3 to 19 are hidden; with more than 20, the oldest ones get no row.
    for (std::size_t row = 0; row < kRows; ++row) {
        const bool used = row < kept;
        if (m_Rows[row]) m_Rows[row]->SetActive(used);
        // Newest first.
        if (used) ShowRow(row, kept - 1 - row);
    }
}

// The caller must pass a row below kRows and an index below Recent().size(), with the profile,
// texts and contents set; none of this is checked again here.
void CareerMenuUI::ShowRow(std::size_t row, std::size_t index) {
    const Catalog::CareerMatch& m = m_DataStorage->Career.Recent()[index];
    if (m_RowDays[row]) m_RowDays[row]->text = m_Texts->Digits(m.day);
    const std::array<kl::Image*, 2> flags{m_RowFlags1[row], m_RowFlags2[row]};
    const std::array<kl::Text*, 2> names{m_RowNames1[row], m_RowNames2[row]};
    const std::array<kl::Text*, 2> scores{m_RowScores1[row], m_RowScores2[row]};
    for (std::size_t side = 0; side < 2; ++side) {
        const Catalog::Team* team = TeamNamed(*m_Contents, m.teams[side]);
        // An unknown team gets an empty sprite name, so the flag of the match that held this row
        // before does not stay.
        if (flags[side]) flags[side]->sprite = team ? team->FlagImage : std::string();
        if (names[side]) names[side]->text = team ? TeamName(*team, m_Texts) : m.teams[side];
        if (!scores[side]) continue;
        scores[side]->text =
            m.penalties ? m_Texts->Format("career.score_penalties",
                                          {{"goals", m_Texts->Number(m.score[side])},
                                           {"penalties", m_Texts->Number((*m.penalties)[side])}})
                        : m_Texts->Number(m.score[side]);
    }
}

void CareerMenuUI::OnEnabled() {
    m_Team.clear();
}

void CareerMenuUI::StepTeam(int by) {
    if (!m_DataStorage) return;
    PlayMenuSound("Click");
    // All matches, then each team by name, round again.
    const auto& teams = m_DataStorage->Career.Teams();
    // The empty string comes first and stands for all matches, so the ring has at least one entry
    // and the modulo below never divides by zero.
    std::vector<std::string> ring{std::string()};
    for (const auto& entry : teams)
        ring.push_back(entry.first);
    const auto at = std::find(ring.begin(), ring.end(), m_Team);
    const auto n = static_cast<long>(ring.size());
    // A team that has left the record counts as position 0, all matches.
    const long here = at == ring.end() ? 0 : at - ring.begin();
    // The remainder of a negative number is negative in C++, hence the added n. With two teams n
    // is 3: stepping back from 0 gives -1 % 3 = -1, then 2, the last team; stepping on from 2
    // gives 0.
    m_Team = ring[static_cast<std::size_t>(((here + by) % n + n) % n)];
}

void CareerMenuUI::BtnPrevTeam() {
    StepTeam(-1);
}

void CareerMenuUI::BtnNextTeam() {
    StepTeam(1);
}

void CareerMenuUI::BtnBack() {
    PlayMenuSound("Click");
    if (UIControl* ui = UIControl::Current())
        UIControl::Go(ui->Screen("m_CareerMenuUI"), ui->m_MainMenuUI);
}

ScreenType CareerMenuUI::Type() {
    using T = CareerMenuUI;
    return ScreenTypeOf<T>("CareerMenuUI")
        .Handler("BtnBack", &T::BtnBack)
        .Handler("BtnPrevTeam", &T::BtnPrevTeam)
        .Handler("BtnNextTeam", &T::BtnNextTeam)
        .Field("m_TotalsHeading", &T::m_TotalsHeading)
        .Field("m_Played", &T::m_Played)
        .Field("m_Won", &T::m_Won)
        .Field("m_Drawn", &T::m_Drawn)
        .Field("m_Lost", &T::m_Lost)
        .Field("m_GoalsFor", &T::m_GoalsFor)
        .Field("m_GoalsAgainst", &T::m_GoalsAgainst)
        .Field("m_CupsWon", &T::m_CupsWon)
        .Field("m_SeasonsWon", &T::m_SeasonsWon)
        .Field("m_LongestRun", &T::m_LongestRun)
        .Field("m_NoMatches", &T::m_NoMatches)
        .Field("m_Rows", &T::m_Rows)
        .Field("m_RowDays", &T::m_RowDays)
        .Field("m_RowFlags1", &T::m_RowFlags1)
        .Field("m_RowNames1", &T::m_RowNames1)
        .Field("m_RowScores1", &T::m_RowScores1)
        .Field("m_RowScores2", &T::m_RowScores2)
        .Field("m_RowNames2", &T::m_RowNames2)
        .Field("m_RowFlags2", &T::m_RowFlags2)
        .Build();
}

}  // namespace Brivo::Kickline::UI
