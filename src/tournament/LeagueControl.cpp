#include "tournament/LeagueControl.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::Catalog {
namespace {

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
    const kl::SettingsStore& s = *m_Store;
    HaveSavedWorldCup2022 = s.GetInt("HaveSavedWorldCup2022") == 1;
    WorldCup2022_Level = s.GetInt("WorldCup2022_Level");
    WorldCup2022_PlayerTeamID = s.GetInt("WorldCup2022_PlayerTeamID");
    for (std::int32_t stage = 1; stage <= kStages; ++stage) {
        auto& list = StageList(stage);
        const std::size_t count = StageCount(stage);
        // The constructor and the draw leave enough entries; a list set shorter by hand grows.
        if (list.size() < count) list.resize(count, 0);
        for (std::size_t i = 0; i < count; ++i)
            list[i] = s.GetInt(TeamsKey(stage, i));
    }

    // A hand-edited or damaged settings file must not reach the bracket, which shows every
    // listed team by its flag: such a cup cannot be resumed, so it is dropped as a whole.
    if (const auto bad = FindBadValue()) {
        WriteLog(bad->first + " = " + std::to_string(bad->second) +
                 " is not a World Cup value; the saved World Cup is dropped");
        HaveSavedWorldCup2022 = false;
        WorldCup2022_Level = 0;
        WorldCup2022_PlayerTeamID = 0;
        for (std::int32_t stage = 1; stage <= kStages; ++stage) {
            auto& list = StageList(stage);
            std::fill(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(StageCount(stage)),
                      0);
        }
    }
}

std::optional<std::pair<std::string, std::int32_t>> LeagueControl::FindBadValue() {
    const auto isTeam = [](std::int32_t id) { return id >= 0 && id < kCupTeamCount; };
    if (WorldCup2022_Level < 0 || WorldCup2022_Level > kLevelDone)
        return std::pair{std::string("WorldCup2022_Level"), WorldCup2022_Level};
    if (!isTeam(WorldCup2022_PlayerTeamID))
        return std::pair{std::string("WorldCup2022_PlayerTeamID"), WorldCup2022_PlayerTeamID};
    for (std::int32_t stage = 1; stage <= kStages; ++stage) {
        const auto& list = StageList(stage);
        for (std::size_t i = 0; i < StageCount(stage); ++i)
            if (!isTeam(list[i])) return std::pair{TeamsKey(stage, i), list[i]};
    }
    return std::nullopt;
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
