#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <variant>
#include <vector>

#include "profile/DataStorage.h"
#include "profile/StoredNumber.h"

namespace Brivo::Kickline::Catalog {

/// One field of the profile: its name (as in the state dump), the member, the settings key it
/// is stored under (none for a transient field) and the values a stored integer may hold. The
/// member's type says how it is stored:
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
    /// A stored integer or boolean outside it loads as 0, the value of an absent key, with one
    /// log line. A boolean's range is 0 or 1 whatever this says.
    StoredNumber::Range range{};

    constexpr bool Stored() const { return !key.empty(); }
};

// The dump name is the member's own name.
// clang-format off
#define KL_TRANSIENT(field) ProfileField{#field, &DataStorage::field}
#define KL_STORED(field, key) ProfileField{#field, &DataStorage::field, key}
#define KL_STORED_IN(field, key, least, most) ProfileField{#field, &DataStorage::field, key, {least, most}}
// clang-format on

/// Every field of the profile. Load, save and the state dump all follow this table, so a field
/// given a key here is kept by every `SaveData`; the keys are those of saved files and must
/// never change.
inline constexpr std::array kProfileFields{
    // Stored, in the order a save writes them. Ball, Field and the kits pick catalogue entries:
    // StoredChoices checks them against the catalogue.
    KL_STORED_IN(m_FirstTimeInGame, "m_FirstTimeInGame", 0, 1),
    KL_STORED_IN(Coin, "Coin", 0, std::numeric_limits<std::int32_t>::max()),
    KL_STORED(Ball, "Ball"),
    KL_STORED(Field, "Field"),
    KL_STORED(Team1Kit, "Team1Kit"),
    KL_STORED(Team2Kit, "Team2Kit"),
    // 0 until a daily match has been played.
    KL_STORED_IN(LastDailyMatch_Year, "LastDailyMatch_Year", 0, 366),
    KL_STORED(MuteMusic, "MuteMusic"),
    KL_STORED_IN(ChampionsLeagueEnable, "ChampionsLeagueEnable", 0, 1),
    KL_STORED_IN(PersianLeagueEnable, "PersianLeagueEnable", 0, 1),
    KL_STORED_IN(PremierLeagueEnable, "PremierLeagueEnable", 0, 1),
    KL_STORED_IN(LaLigaEnable, "LaLigaEnable", 0, 1),
    KL_STORED_IN(PersianLeagueEnableByVideo, "PersianLeagueEnableByVideo", 0, 1),
    KL_STORED_IN(ChampionsLeagueEnableByVideo, "ChampionsLeagueEnableByVideo", 0, 1),
    KL_STORED_IN(PremierLeagueEnableByVideo, "PremierLeagueEnableByVideo", 0, 1),
    KL_STORED_IN(LaLigaEnableByVideo, "LaLigaEnableByVideo", 0, 1),
    KL_STORED(Unlocks_Balls, "Unlocks_Balls"),
    KL_STORED(Unlocks_Fields, "Unlocks_Fields"),
    // The computer's level (0 normal, 1 easy, 2 hard) and whether side 2 is a second person,
    // chosen in match set-up.
    KL_STORED_IN(DifficultyLevel, "DifficultyLevel", 0, 2),
    KL_STORED_IN(Team2Control, "Team2Control", 0, 1),
    // The year of the last daily match's day (LastDailyMatch_Year); 0 for a day recorded
    // before the year was kept.
    KL_STORED_IN(LastDailyMatch_CalendarYear, "LastDailyMatch_CalendarYear", 0, 9999),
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
    KL_TRANSIENT(DailyMatch_CalendarYear),
    KL_TRANSIENT(DailyMatch),
    KL_TRANSIENT(CameraDistance),
    KL_TRANSIENT(CameraAngle),
    KL_TRANSIENT(CameraMovement),
    KL_TRANSIENT(Level),
};

#undef KL_TRANSIENT
#undef KL_STORED
#undef KL_STORED_IN

// A list of integers has no stored form.
static_assert(std::none_of(kProfileFields.begin(), kProfileFields.end(), [](const auto& f) {
    return f.Stored() && std::holds_alternative<std::vector<std::int32_t> DataStorage::*>(f.member);
}));

}  // namespace Brivo::Kickline::Catalog
