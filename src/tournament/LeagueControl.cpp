#include "tournament/LeagueControl.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "profile/StoredNumber.h"

namespace Brivo::Kickline::Catalog {
namespace {

// Each list starts with 16 entries though later stages use 8, 4 and 2, so loops must be bounded by
// StageCount and not by the list's size.
constexpr std::size_t kConstructedListSize = 16;
constexpr std::size_t kMatchesSize = 28;
constexpr std::int32_t kStages = 4;

}  // namespace

LeagueControl::LeagueControl()
    : WorldCup2022_Teams1(kConstructedListSize, 0),
      WorldCup2022_Teams2(kConstructedListSize, 0),
      WorldCup2022_Teams3(kConstructedListSize, 0),
      WorldCup2022_Teams4(kConstructedListSize, 0),
      Matches(kMatchesSize, 0) {}

// Stage 2 with index 7 gives "WorldCup2022_Teams2-7". Changing this format would orphan cups
// already stored.
std::string LeagueControl::TeamsKey(int stage, std::size_t index) {
    return "WorldCup2022_Teams" + std::to_string(stage) + "-" + std::to_string(index);
}

std::vector<std::int32_t>& LeagueControl::StageList(std::int32_t stage) {
    switch (stage) {
        case 1:
            return WorldCup2022_Teams1;
        case 2:
            return WorldCup2022_Teams2;
        case 3:
            return WorldCup2022_Teams3;
        default:
            return WorldCup2022_Teams4;
    }
}

// A stage outside 1 to 3 falls to the final here as in StageList, which keeps list and count
// paired.
std::size_t LeagueControl::StageCount(std::int32_t stage) {
    switch (stage) {
        case 1:
            return kTeams1Count;
        case 2:
            return kTeams2Count;
        case 3:
            return kTeams3Count;
        default:
            return kTeams4Count;
    }
}

void LeagueControl::WriteLog(const std::string& line) const {
    if (m_Log) m_Log->Write(line);
}

void LeagueControl::LoadData() {
    if (!m_Store) return;
    kl::SettingsStore& s = *m_Store;
    // The first value no cup can hold (a text, a level outside 0..4, a team outside 0..31).
    std::string problem;
    const auto read = [&](const std::string& key, StoredNumber::Range range) {
        const StoredNumber n = StoredNumber::Read(s, key, range, 0);
        if (n.Bad() && problem.empty()) problem = n.problem;
        return n.value;
    };
    const StoredNumber::Range team{0, kCupTeamCount - 1};
    HaveSavedWorldCup2022 = read("HaveSavedWorldCup2022", {0, 1}) == 1;
    WorldCup2022_Level = read("WorldCup2022_Level", {0, kLevelDone});
    WorldCup2022_PlayerTeamID = read("WorldCup2022_PlayerTeamID", team);
    for (std::int32_t stage = 1; stage <= kStages; ++stage) {
        auto& list = StageList(stage);
        const std::size_t count = StageCount(stage);
        // The constructor and the draw leave enough entries; a list set shorter by hand grows.
        if (list.size() < count) list.resize(count, 0);
        for (std::size_t i = 0; i < count; ++i)
            list[i] = read(TeamsKey(stage, i), team);
    }
    // A cup in play must be one the draw and the results could have made: the bracket shows
    // every listed team by its flag and the next match is looked up in the current stage.
    if (problem.empty() && HaveSavedWorldCup2022) problem = FindImpossibleCup();

    if (!problem.empty()) {
        WriteLog("World Cup: " + problem + "; the saved World Cup is dropped");
        DropStoredCup();
        return;
    }
    // The match ids are not stored: after a restart the bracket still shows the pairing of
    // the stage in play, and after the final the final's.
    if (!HaveSavedWorldCup2022) return;
    if (WorldCup2022_Level < kLevelDone) return CalculateNextMatch_WorldCup2022();
    const auto& final = StageList(kStages);
    WorldCup2022_TeamID1 = WorldCup2022_PlayerTeamID;
    WorldCup2022_TeamID2 = final[0] == WorldCup2022_PlayerTeamID ? final[1] : final[0];
}

std::string LeagueControl::FindImpossibleCup() {
    const auto named = [](int stage, std::size_t i, std::int32_t team) {
        return TeamsKey(stage, i) + " = " + std::to_string(team);
    };
    const std::int32_t player = WorldCup2022_PlayerTeamID;
    const std::string playerKey = "WorldCup2022_PlayerTeamID = " + std::to_string(player);
    const auto& last16 = StageList(1);
    if (last16[0] != player)
        return named(1, 0, last16[0]) + ": must be the person's team, " + playerKey;
    for (std::size_t i = 1; i < kTeams1Count; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (last16[i] == last16[j])
                return named(1, i, last16[i]) + ": the same team as " + TeamsKey(1, j);

    // Each stage reached holds one team of each pair of the stage before; the stage in play
    // (the final's after the final) holds the person's team.
    const std::int32_t current = std::min(WorldCup2022_Level, kLevelDone - 1) + 1;
    for (std::int32_t stage = 2; stage <= current; ++stage) {
        const auto& earlier = StageList(stage - 1);
        const auto& list = StageList(stage);
        for (std::size_t k = 0; k < StageCount(stage); ++k) {
            const std::int32_t first = earlier[2 * k];
            const std::int32_t second = earlier[2 * k + 1];
            if (list[k] != first && list[k] != second)
                return named(stage, k, list[k]) + ": must be a team of its pair, " +
                       named(stage - 1, 2 * k, first) + " or " +
                       named(stage - 1, 2 * k + 1, second);
        }
    }
    const auto& list = StageList(current);
    const auto end = list.begin() + static_cast<std::ptrdiff_t>(StageCount(current));
    if (std::find(list.begin(), end, player) == end)
        return playerKey + ": the team is not among " + TeamsKey(current, 0) + " to " +
               TeamsKey(current, StageCount(current) - 1) +
               ", the stage of WorldCup2022_Level = " + std::to_string(WorldCup2022_Level);
    return {};
}

void LeagueControl::DropStoredCup() {
    HaveSavedWorldCup2022 = false;
    WorldCup2022_Level = 0;
    WorldCup2022_PlayerTeamID = 0;
    // Its keys go too, so the next save of the store (any save) leaves no cup behind, and the
    // main menu's load finds none to drop again.
    m_Store->DeleteKey("HaveSavedWorldCup2022");
    m_Store->DeleteKey("WorldCup2022_Level");
    m_Store->DeleteKey("WorldCup2022_PlayerTeamID");
    for (std::int32_t stage = 1; stage <= kStages; ++stage) {
        auto& list = StageList(stage);
        for (std::size_t i = 0; i < StageCount(stage); ++i) {
            list[i] = 0;
            m_Store->DeleteKey(TeamsKey(stage, i));
        }
    }
}

void LeagueControl::SaveData() {
    if (!m_Store) return;
    kl::SettingsStore& s = *m_Store;
    s.SetInt("HaveSavedWorldCup2022", HaveSavedWorldCup2022 ? 1 : 0);
    s.SetInt("WorldCup2022_Level", WorldCup2022_Level);
    s.SetInt("WorldCup2022_PlayerTeamID", WorldCup2022_PlayerTeamID);
    for (std::int32_t stage = 1; stage <= kStages; ++stage) {
        const auto& list = StageList(stage);
        // Entries a short list lacks are written as 0, the value an absent key reads as.
        for (std::size_t i = 0; i < StageCount(stage); ++i)
            s.SetInt(TeamsKey(stage, i), i < list.size() ? list[i] : 0);
    }
    s.RequestSave();
}

}  // namespace Brivo::Kickline::Catalog
