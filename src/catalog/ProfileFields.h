#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "catalog/DataStorage.h"

namespace Brivo::Kickline::Catalog {

/// One field of the profile: its name (as in the state dump), the member, and the settings key
/// it is stored under (none for a transient field). The member's type says how it is stored:
/// - a 32-bit integer: the value under the key;
/// - a boolean: 1 or 0 under the key, read back as true exactly when the value is 1;
/// - an availability list (booleans): one 1/0 entry per index under the key followed by the
///   index; loading makes every entry available, whatever the store holds.
struct ProfileField {
    using Member =
        std::variant<std::int32_t DataStorage::*, bool DataStorage::*,
                     std::vector<bool> DataStorage::*, std::vector<std::int32_t> DataStorage::*>;

    std::string_view name;
    Member member;
    std::string_view key{};

    constexpr bool Stored() const { return !key.empty(); }
};

// The dump name is the member's own name.
// clang-format off
#define KL_TRANSIENT(field) ProfileField{#field, &DataStorage::field}
#define KL_STORED(field, key) ProfileField{#field, &DataStorage::field, key}
// clang-format on

/// Every field of the profile. Load, save and the state dump all follow this table, so a field
/// given a key here is kept by every `SaveData`; the keys are those of saved files and must
/// never change.
inline constexpr std::array kProfileFields{
    // Stored, in the order a save writes them.
    KL_STORED(m_FirstTimeInGame, "m_FirstTimeInGame"),
    KL_STORED(Coin, "Coin"),
    KL_STORED(Ball, "Ball"),
    KL_STORED(Field, "Field"),
    KL_STORED(Team1Kit, "Team1Kit"),
    KL_STORED(Team2Kit, "Team2Kit"),
    KL_STORED(LastDailyMatch_Year, "LastDailyMatch_Year"),
    KL_STORED(MuteMusic, "MuteMusic"),
    KL_STORED(ChampionsLeagueEnable, "ChampionsLeagueEnable"),
    KL_STORED(PersianLeagueEnable, "PersianLeagueEnable"),
    KL_STORED(PremierLeagueEnable, "PremierLeagueEnable"),
    KL_STORED(LaLigaEnable, "LaLigaEnable"),
    KL_STORED(PersianLeagueEnableByVideo, "PersianLeagueEnableByVideo"),
    KL_STORED(ChampionsLeagueEnableByVideo, "ChampionsLeagueEnableByVideo"),
    KL_STORED(PremierLeagueEnableByVideo, "PremierLeagueEnableByVideo"),
    KL_STORED(LaLigaEnableByVideo, "LaLigaEnableByVideo"),
    KL_STORED(Unlocks_Balls, "Unlocks_Balls"),
    KL_STORED(Unlocks_Fields, "Unlocks_Fields"),
    // The computer's level and whether side 2 is a second person, chosen in match set-up.
    KL_STORED(DifficultyLevel, "DifficultyLevel"),
    KL_STORED(Team2Control, "Team2Control"),
    // Transient, in declaration order.
    KL_TRANSIENT(Mute),
    KL_TRANSIENT(VideoCountSeen),
    KL_TRANSIENT(LastDayVideoSeen),
    KL_TRANSIENT(PlayerScore),
    KL_TRANSIENT(PlayerTeamNum),
    KL_TRANSIENT(Team1ID),
    KL_TRANSIENT(Team2ID),
    KL_TRANSIENT(Team1Control),
    KL_TRANSIENT(PlayerTeamFormation),
    KL_TRANSIENT(PlayerTeamPositions),
    KL_TRANSIENT(PlayedCupMatch),
    KL_TRANSIENT(m_IsChampion),
    KL_TRANSIENT(MatchType),
    KL_TRANSIENT(WinCupTeam),
    KL_TRANSIENT(TutModeEnabled),
    KL_TRANSIENT(MatchMaxTime),
    KL_TRANSIENT(DailyMatch_Year),
    KL_TRANSIENT(DailyMatch),
    KL_TRANSIENT(CameraDistance),
    KL_TRANSIENT(CameraAngle),
    KL_TRANSIENT(CameraMovement),
    KL_TRANSIENT(Level),
};

#undef KL_TRANSIENT
#undef KL_STORED

// A list of integers has no stored form.
static_assert(std::none_of(kProfileFields.begin(), kProfileFields.end(), [](const auto& f) {
    return f.Stored() && std::holds_alternative<std::vector<std::int32_t> DataStorage::*>(f.member);
}));

}  // namespace Brivo::Kickline::Catalog
