#include "tournament/LeagueControl.h"

#include <array>
#include <utility>

#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::Catalog {
namespace {

constexpr std::size_t kConstructedListSize = 16;
constexpr std::size_t kMatchesSize = 28;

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

void LeagueControl::LoadData() {
    if (!m_Store) return;
    const kl::SettingsStore& s = *m_Store;
    HaveSavedWorldCup2022 = s.GetInt("HaveSavedWorldCup2022") == 1;
    WorldCup2022_Level = s.GetInt("WorldCup2022_Level");
    WorldCup2022_PlayerTeamID = s.GetInt("WorldCup2022_PlayerTeamID");
    const std::array<std::pair<std::vector<std::int32_t>*, std::size_t>, 4> lists{{
        {&WorldCup2022_Teams1, kTeams1Count},
        {&WorldCup2022_Teams2, kTeams2Count},
        {&WorldCup2022_Teams3, kTeams3Count},
        {&WorldCup2022_Teams4, kTeams4Count},
    }};
    for (std::size_t stage = 0; stage < lists.size(); ++stage) {
        auto& [list, count] = lists[stage];
        // The constructor and the draw leave enough entries; a list set shorter by hand grows.
        if (list->size() < count) list->resize(count, 0);
        for (std::size_t i = 0; i < count; ++i)
            (*list)[i] = s.GetInt(TeamsKey(static_cast<int>(stage + 1), i));
    }
}

void LeagueControl::SaveData() {
    if (!m_Store) return;
    kl::SettingsStore& s = *m_Store;
    s.SetInt("HaveSavedWorldCup2022", HaveSavedWorldCup2022 ? 1 : 0);
    s.SetInt("WorldCup2022_Level", WorldCup2022_Level);
    s.SetInt("WorldCup2022_PlayerTeamID", WorldCup2022_PlayerTeamID);
    const std::array<std::pair<const std::vector<std::int32_t>*, std::size_t>, 4> lists{{
        {&WorldCup2022_Teams1, kTeams1Count},
        {&WorldCup2022_Teams2, kTeams2Count},
        {&WorldCup2022_Teams3, kTeams3Count},
        {&WorldCup2022_Teams4, kTeams4Count},
    }};
    for (std::size_t stage = 0; stage < lists.size(); ++stage) {
        const auto& [list, count] = lists[stage];
        // Entries a short list lacks are written as 0, the value an absent key reads as.
        for (std::size_t i = 0; i < count; ++i)
            s.SetInt(TeamsKey(static_cast<int>(stage + 1), i), i < list->size() ? (*list)[i] : 0);
    }
    s.Save();
}

}  // namespace Brivo::Kickline::Catalog
