#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "profile/CareerRecord.h"

namespace kl {
class SettingsStore;
class Device;
class Log;
}  // namespace kl

namespace Brivo::Kickline::Catalog {

struct Content;

/// The saved profile: one shared instance for the whole run through which menus, match and
/// tournament exchange choices and progress. Which fields are stored, and under which settings
/// keys, is the table `kProfileFields` (ProfileFields.h); `LoadData`, `SaveData` and the state
/// dump follow it. The other fields are transient and never written. An absent key reads as 0.
class DataStorage {
public:
    DataStorage() = default;
    /// Either pointer may be null: without a store Load/Save do nothing, without a device
    /// `CheckInternet` is false.
    DataStorage(kl::SettingsStore* store, kl::Device* device) : m_Store(store), m_Device(device) {}

    bool Mute = false;
    std::int32_t m_FirstTimeInGame = 0;
    std::int32_t VideoCountSeen = 0;
    std::int32_t LastDayVideoSeen = 0;
    std::int32_t PersianLeagueEnable = 0;
    std::int32_t ChampionsLeagueEnable = 0;
    std::int32_t PremierLeagueEnable = 0;
    std::int32_t LaLigaEnable = 0;
    std::int32_t PersianLeagueEnableByVideo = 0;
    std::int32_t ChampionsLeagueEnableByVideo = 0;
    std::int32_t PremierLeagueEnableByVideo = 0;
    std::int32_t LaLigaEnableByVideo = 0;
    std::int32_t PlayerScore = 0;
    std::int32_t PlayerTeamNum = 1;
    std::int32_t Team1ID = 0;
    std::int32_t Team2ID = 0;
    std::int32_t Team1Kit = 0;
    std::int32_t Team2Kit = 0;
    std::int32_t Team1Control = 0;
    std::int32_t Team2Control = 1;
    std::int32_t PlayerTeamFormation = 0;
    std::vector<std::int32_t> PlayerTeamPositions;
    bool PlayedCupMatch = false;
    bool m_IsChampion = false;
    std::int32_t MatchType = 0;  ///< one of MatchTypes (profile/MatchTypes.h)
    std::int32_t WinCupTeam = 0;
    bool TutModeEnabled = false;
    std::int32_t MatchMaxTime = 3;
    /// The day of the year (1..366) on which the daily match was last played; 0 never. The
    /// key keeps its old name: stored files rely on it.
    std::int32_t LastDailyMatch_Year = 0;
    /// The year of that day; 0 when the day was recorded before the year was kept.
    std::int32_t LastDailyMatch_CalendarYear = 0;
    /// Today's day of the year and today's year, set by the main menu's start.
    std::int32_t DailyMatch_Year = 0;
    std::int32_t DailyMatch_CalendarYear = 0;
    std::int32_t DailyMatch = 0;
    std::int32_t DifficultyLevel = 0;
    std::int32_t CameraDistance = 4;
    std::int32_t CameraAngle = 4;
    std::int32_t CameraMovement = 4;
    std::int32_t Coin = 0;
    std::int32_t Level = 0;
    std::int32_t Ball = 0;
    std::int32_t Field = 0;
    /// Availability of each ball and each pitch: every one can be played.
    std::vector<bool> Unlocks_Balls{true, true};
    std::vector<bool> Unlocks_Fields{true, true};
    bool MuteMusic = false;
    /// Every finished match: the totals and the last few whole (stored under "Career").
    CareerRecord Career;

    /// The engine services this asset reaches; set by the application. Not profile data.
    kl::SettingsStore* m_Store = nullptr;
    kl::Device* m_Device = nullptr;
    /// When set, every load checks the stored choices (ball, pitch, kits) against this
    /// catalogue and puts a bad one back to its default, logged to `m_Log`.
    const Content* m_Contents = nullptr;
    kl::Log* m_Log = nullptr;

    /// Entries of each availability list after a load.
    static constexpr std::size_t kUnlockEntries = 2;

    /// Replaces every stored field with its value in the store; transient fields stay. Both
    /// availability lists end as `kUnlockEntries` entries, all true. A key holding a text, or a
    /// number outside its field's range (`kProfileFields`), loads as 0 with one line to
    /// `m_Log` naming key and value; so does a stored choice the catalogue cannot honour (see
    /// `m_Contents`). The store then holds the 0 as well, so a later load says nothing more.
    /// The career loads the same way: a part the game could not have written is dropped with
    /// one line, and the store keeps what is left.
    void LoadData();
    /// Writes every stored field, then asks the store to write itself to the device (it does so
    /// once at the end of the frame, however many saves the frame asked for).
    void SaveData();
    /// Sets `Coin` to 0 and saves.
    void ResetDate();

    /// Today, for the daily match: `DailyMatch_CalendarYear` and `DailyMatch_Year`. A last
    /// daily match recorded with a day and no year (a file from before the year was kept) is
    /// given the latest such day up to today: this year when that day has come this year, else
    /// last year. So a file whose match was played today keeps the card away today, and one
    /// whose match fell on this date a year or more ago hides the card for today only: from
    /// then on the record has its year, stored with the next save.
    void SetDailyDate(std::int32_t year, std::int32_t dayOfYear);
    /// True when the daily match was last played on the day `SetDailyDate` gave.
    bool DailyMatchPlayedToday() const;
    /// Records today's daily match as played (not saved).
    void MarkDailyMatchPlayed();
    /// Uses up today's daily match as one starts (not saved): true when the day was still
    /// unused, so that this match may pay the reward; false for another go on a used day.
    bool UseDailyMatch();
    /// True when the device reports the internet reachable (carrier data or local network).
    bool CheckInternet() const;

private:
    void LoadCareer();
};

}  // namespace Brivo::Kickline::Catalog
