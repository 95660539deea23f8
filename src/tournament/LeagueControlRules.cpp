// The World Cup's rules: the draw, the next match, results and the next stage.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "profile/DataStorage.h"
#include "tournament/LeagueControl.h"

namespace Brivo::Kickline::Catalog {

void LeagueControl::CreateWorldCup2022() {
    if (WorldCup2022_PlayerTeamID < 0 || WorldCup2022_PlayerTeamID >= kCupTeamCount) {
        // The team choice offers only these ids; anything else would index past the taken
        // flags and put an unknown team on the bracket.
        WriteLog("WorldCup2022_PlayerTeamID = " + std::to_string(WorldCup2022_PlayerTeamID) +
                 " is not a team; the World Cup is drawn for team 0");
        WorldCup2022_PlayerTeamID = 0;
    }
    WorldCup2022_Level = 0;
    WorldCup2022_Teams1.assign(kTeams1Count, 0);
    WorldCup2022_Teams2.assign(kTeams2Count, 0);
    WorldCup2022_Teams3.assign(kTeams3Count, 0);
    WorldCup2022_Teams4.assign(kTeams4Count, 0);
    WorldCup2022_Teams1[0] = WorldCup2022_PlayerTeamID;

    std::vector<bool> taken(static_cast<std::size_t>(kCupTeamCount), false);
    taken[static_cast<std::size_t>(WorldCup2022_PlayerTeamID)] = true;
    // The walk: candidates rise by 1 to 4, a step drawn after every candidate. The wrap takes
    // 31 off, so team 0 is only ever the first candidate: when the player is not team 0, team 0
    // is the first opponent.
    std::int32_t candidate = 0;
    std::size_t filled = 0;
    while (filled < kTeams1Count - 1) {
        if (!taken[static_cast<std::size_t>(candidate)]) {
            taken[static_cast<std::size_t>(candidate)] = true;
            WorldCup2022_Teams1[filled + 1] = candidate;
            ++filled;
        }
        const std::int32_t next = candidate + Rng().Range(1, 5);
        candidate = next <= kCupTeamCount - 1 ? next : next - (kCupTeamCount - 1);
    }
}

void LeagueControl::CalculateNextMatch_WorldCup2022() {
    if (WorldCup2022_Level < 0 || WorldCup2022_Level >= kLevelDone) return;
    const std::int32_t stage = WorldCup2022_Level + 1;
    const auto& list = StageList(stage);
    // Only the stage's own entries: a list loaded into the 16 entries of a fresh asset keeps
    // zeros past them, which are no team of this stage.
    const std::size_t count = std::min(StageCount(stage), list.size());
    std::int32_t opponent = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i] != WorldCup2022_PlayerTeamID) continue;
        const std::size_t other = i % 2 == 0 ? i + 1 : i - 1;
        if (other < count) opponent = list[other];
        break;
    }
    WorldCup2022_TeamID1 = WorldCup2022_PlayerTeamID;
    WorldCup2022_TeamID2 = opponent;
}

CupMatchOutcome LeagueControl::HandleMatchEnd_WorldCup2022(const CupMatchResult& result) {
    WorldCup2022_Eliminated = false;
    CupMatchOutcome outcome;
    outcome.playedCupMatch = true;
    if (m_DataStorage) m_DataStorage->PlayedCupMatch = true;
    if (!result.PersonThrough()) {
        WorldCup2022_Eliminated = true;
        // A lost match ends the World Cup: the saved cup is closed at once, so the main menu's
        // World Cup button opens a new team choice. The level and the lists stay where the
        // player's team went out; no later stage is drawn for a team that is out.
        HaveSavedWorldCup2022 = false;
        outcome.step = CupStep::Eliminated;
        outcome.saves = {CupSave::League, CupSave::Profile};
        return outcome;
    }

    // Won on goals or on penalties (a level score without a shoot-out counts as going through).
    outcome.saves = {CupSave::Profile};
    if (WorldCup2022_Level < kLevelDone - 1) {
        outcome.step = CupStep::NextStage;
    } else {
        outcome.step = CupStep::Champion;
        outcome.champion = true;
        if (m_DataStorage) m_DataStorage->m_IsChampion = true;
        outcome.saves.push_back(CupSave::Profile);
    }
    ++WorldCup2022_Level;
    CalculateNextLevel_WorldCup2022();
    return outcome;
}

void LeagueControl::CalculateNextLevel_WorldCup2022() {
    if (WorldCup2022_Level < 1 || WorldCup2022_Level >= kLevelDone) return;
    const auto& earlier = StageList(WorldCup2022_Level);
    const std::size_t count = StageCount(WorldCup2022_Level + 1);
    const auto entry = [&earlier](std::size_t i) { return i < earlier.size() ? earlier[i] : 0; };
    std::vector<std::int32_t> built(count, 0);
    for (std::size_t k = 0; k < count; ++k) {
        const std::int32_t first = entry(2 * k);
        const std::int32_t second = entry(2 * k + 1);
        // The player's team goes through every match it does not lose; the others by lot.
        if (first == WorldCup2022_PlayerTeamID)
            built[k] = first;
        else if (second == WorldCup2022_PlayerTeamID)
            built[k] = second;
        else
            built[k] = Rng().Range(0, 2) == 1 ? second : first;
    }
    StageList(WorldCup2022_Level + 1) = std::move(built);
}

}  // namespace Brivo::Kickline::Catalog
