#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kl {
class SettingsStore;
}

namespace Brivo::Kickline::Catalog {

struct Content;
class DataStorage;

/// The World Cup 2022 tournament state: a knockout of 16 teams in four stages, stored in the
/// settings store so a started cup survives a restart. One shared instance for the whole run.
/// Team ids in the lists are indices into `Content::m_Teams`.
class LeagueControl {
public:
    /// Entries `LoadData`/`SaveData` use in each stage list (last 16, quarter-finals,
    /// semi-finals, final).
    static constexpr std::size_t kTeams1Count = 16;
    static constexpr std::size_t kTeams2Count = 8;
    static constexpr std::size_t kTeams3Count = 4;
    static constexpr std::size_t kTeams4Count = 2;

    /// The four lists with 16 entries each and `Matches` with 28, all 0.
    LeagueControl();
    explicit LeagueControl(kl::SettingsStore* store) : LeagueControl() { m_Store = store; }

    bool HaveSavedWorldCup2022 = false;             ///< "HaveSavedWorldCup2022" (1/0)
    std::int32_t WorldCup2022_Level = 0;            ///< "WorldCup2022_Level": 0..3 stage, 4 done
    std::int32_t WorldCup2022_PlayerTeamID = 0;     ///< "WorldCup2022_PlayerTeamID"
    std::int32_t WorldCup2022_TeamID1 = 0;          ///< side 1 of the next match (transient)
    std::int32_t WorldCup2022_TeamID2 = 0;          ///< side 2, or -1 (transient)
    std::vector<std::int32_t> WorldCup2022_Teams1;  ///< "WorldCup2022_Teams1-<i>", i 0..15
    std::vector<std::int32_t> WorldCup2022_Teams2;  ///< "WorldCup2022_Teams2-<i>", i 0..7
    std::vector<std::int32_t> WorldCup2022_Teams3;  ///< "WorldCup2022_Teams3-<i>", i 0..3
    std::vector<std::int32_t> WorldCup2022_Teams4;  ///< "WorldCup2022_Teams4-<i>", i 0..1
    bool WorldCup2022_Eliminated = false;           ///< transient
    Content* m_Contents = nullptr;                  ///< not read by any operation
    DataStorage* m_DataStorage = nullptr;           ///< the saved profile
    std::vector<std::int32_t> Matches;              ///< not read by any operation

    /// The settings store, set by the application; without one Load/Save do nothing.
    kl::SettingsStore* m_Store = nullptr;

    /// Reads the flag, the level, the player's team and entries 0..15, 0..7, 0..3 and 0..1 of
    /// the four lists (a list shorter than that is first grown with zeros).
    void LoadData();
    /// Writes the same keys in the same order, then asks the store to write itself.
    void SaveData();

    void CreateWorldCup2022();
    void CalculateNextMatch_WorldCup2022();
    void HandleMatchEnd_WorldCup2022(const std::array<std::int32_t, 2>& scores);
    void CalculateNextLevel_WorldCup2022();

    /// "WorldCup2022_Teams<stage>-<index>", stage 1..4.
    static std::string TeamsKey(int stage, std::size_t index);
};

}  // namespace Brivo::Kickline::Catalog
