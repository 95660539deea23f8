#pragma once

#include <cstdint>
#include <vector>

namespace kl {
class SettingsStore;
class Device;
}  // namespace kl

namespace Brivo::Kickline::Catalog {

/// The saved profile: one shared instance for the whole run through which menus, match and
/// tournament exchange choices and progress. Stored fields (marked with their settings key) are
/// read by `LoadData` and written by `SaveData`; the others are transient and never written.
/// Booleans are stored as 1/0 and read as true exactly when the stored value is 1; an absent key
/// reads as 0.
class DataStorage {
public:
    DataStorage() = default;
    /// Either pointer may be null: without a store Load/Save do nothing, without a device
    /// `CheckInternet` is false.
    DataStorage(kl::SettingsStore* store, kl::Device* device) : m_Store(store), m_Device(device) {}

    bool Mute = false;
    std::int32_t m_FirstTimeInGame = 0;  ///< "m_FirstTimeInGame"
    std::int32_t VideoCountSeen = 0;
    std::int32_t LastDayVideoSeen = 0;
    std::int32_t PersianLeagueEnable = 0;           ///< "PersianLeagueEnable"
    std::int32_t ChampionsLeagueEnable = 0;         ///< "ChampionsLeagueEnable"
    std::int32_t PremierLeagueEnable = 0;           ///< "PremierLeagueEnable"
    std::int32_t LaLigaEnable = 0;                  ///< "LaLigaEnable"
    std::int32_t PersianLeagueEnableByVideo = 0;    ///< "PersianLeagueEnableByVideo"
    std::int32_t ChampionsLeagueEnableByVideo = 0;  ///< "ChampionsLeagueEnableByVideo"
    std::int32_t PremierLeagueEnableByVideo = 0;    ///< "PremierLeagueEnableByVideo"
    std::int32_t LaLigaEnableByVideo = 0;           ///< "LaLigaEnableByVideo"
    std::int32_t PlayerScore = 0;
    std::int32_t PlayerTeamNum = 1;
    std::int32_t Team1ID = 0;
    std::int32_t Team2ID = 0;
    std::int32_t Team1Kit = 0;  ///< "Team1Kit"
    std::int32_t Team2Kit = 0;  ///< "Team2Kit"
    std::int32_t Team1Control = 0;
    std::int32_t Team2Control = 1;
    std::int32_t PlayerTeamFormation = 0;
    std::vector<std::int32_t> PlayerTeamPositions;
    bool PlayedCupMatch = false;
    bool m_IsChampion = false;
    std::int32_t MatchType = 0;  ///< 0 friendly, 1 World Cup 2022, 3 daily (2, 4, 5 leagues)
    std::int32_t WinCupTeam = 0;
    bool TutModeEnabled = false;
    std::int32_t MatchMaxTime = 3;
    std::int32_t LastDailyMatch_Year = 0;  ///< "LastDailyMatch_Year"
    std::int32_t DailyMatch_Year = 0;
    std::int32_t DailyMatch = 0;
    std::int32_t DifficultyLevel = 0;
    std::int32_t CameraDistance = 4;
    std::int32_t CameraAngle = 4;
    std::int32_t CameraMovement = 4;
    std::int32_t Coin = 0;  ///< "Coin"
    std::int32_t Level = 0;
    std::int32_t Ball = 0;                         ///< "Ball"
    std::int32_t Field = 0;                        ///< "Field"
    std::vector<bool> Unlocks_Balls{true, true};   ///< "Unlocks_Balls<index>", written only
    std::vector<bool> Unlocks_Fields{true, true};  ///< "Unlocks_Fields<index>", written only
    bool MuteMusic = false;                        ///< "MuteMusic"

    /// The engine services this asset reaches; set by the application. Not profile data.
    kl::SettingsStore* m_Store = nullptr;
    kl::Device* m_Device = nullptr;

    /// Replaces every stored field with its value in the store; transient fields stay. Both
    /// availability arrays end as two entries, all true.
    void LoadData();
    /// Writes every stored field, then asks the store to write itself to the device.
    void SaveData();
    /// Sets `Coin` to 0 and saves.
    void ResetDate();
    /// True when the device reports the internet reachable (carrier data or local network).
    bool CheckInternet() const;
};

}  // namespace Brivo::Kickline::Catalog
