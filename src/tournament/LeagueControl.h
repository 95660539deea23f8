#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "tournament/CupMatchOutcome.h"
#include "tournament/CupMatchResult.h"

namespace kl {
class Log;
class SettingsStore;
}  // namespace kl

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
    /// Team ids 0 to 31 take part in the draw.
    static constexpr std::int32_t kCupTeamCount = 32;
    /// The stage after the final: the cup has been played out.
    static constexpr std::int32_t kLevelDone = 4;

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

    /// The engine services this asset reaches, set by the application; each may be null.
    /// Without a store Load/Save do nothing; without the engine's generator the draws use a
    /// generator of this asset's own (seeded with 1); without a log nothing is written.
    kl::SettingsStore* m_Store = nullptr;
    kl::Random* m_Random = nullptr;
    kl::Log* m_Log = nullptr;

    /// Reads the flag, the level, the player's team and entries 0..15, 0..7, 0..3 and 0..1 of
    /// the four lists (a list shorter than that is first grown with zeros). The stored cup is
    /// dropped when a key holds a value no cup can hold (a text, a flag other than 0 or 1, a
    /// level outside 0..4, a team outside 0..31) or, for a cup in play, when no draw and
    /// results could have made it: the player's team not at entry 0 of the last 16, a team
    /// twice in the last 16, an entry of a stage reached that is neither team of its pair in
    /// the stage before, the player's team missing from the stage in play (the final's after
    /// the final). Only a cup in play is held to the rules: one closed by a loss or by the
    /// bracket's reset keeps its level and lists as they were. A cup kept in play after a
    /// loss, the player's team carried on, fits the rules and resumes. Dropping writes one
    /// log line naming the key, its value and why, leaves the state an empty store gives and
    /// deletes the cup's keys from the store, so the next save of the store removes them. A
    /// cup in play gets its next match (`CalculateNextMatch_WorldCup2022`), and after the
    /// final the final's pairing, so the bracket shows the real opponent after a restart.
    void LoadData();
    /// Writes the same keys in the same order, then asks the store to write itself (at the end
    /// of the frame).
    void SaveData();

    /// A new cup for `WorldCup2022_PlayerTeamID`: level 0, the drawn last 16 with the player's
    /// team at entry 0, the later stages all 0.
    void CreateWorldCup2022();
    /// The player's team and its opponent in the current stage (-1 when it is not in it).
    void CalculateNextMatch_WorldCup2022();
    /// Records a result, [player's goals, opponent's goals] and who won a shoot-out: the cup's
    /// state (going out closes the cup, going through raises the level and draws the next
    /// stage) and the profile's `PlayedCupMatch` and `m_IsChampion`. It shows no screen, loads
    /// no scene and saves nothing: the outcome says which of those the caller takes
    /// (ui/CupResultSteps.h).
    [[nodiscard]] CupMatchOutcome HandleMatchEnd_WorldCup2022(const CupMatchResult& result);
    /// Draws the list of the stage `WorldCup2022_Level` names (1..3) from the stage before.
    void CalculateNextLevel_WorldCup2022();

    /// "WorldCup2022_Teams<stage>-<index>", stage 1..4.
    static std::string TeamsKey(int stage, std::size_t index);

private:
    kl::Random& Rng() { return m_Random ? *m_Random : m_OwnRandom; }
    void WriteLog(const std::string& line) const;
    /// The list of stage 1..4 (last 16 .. final) and its entry count.
    std::vector<std::int32_t>& StageList(std::int32_t stage);
    static std::size_t StageCount(std::int32_t stage);
    /// Why the loaded cup in play is not one the draw and the results could have made (its key,
    /// value and the rule it breaks); empty when it is.
    std::string FindImpossibleCup();
    /// No tournament: the state an empty store gives, and none of the cup's keys in the store.
    void DropStoredCup();

    kl::Random m_OwnRandom{1};
};

}  // namespace Brivo::Kickline::Catalog
