#include "catalog/DataStorage.h"

#include <string>

#include "platform/device/Device.h"
#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::Catalog {
namespace {

constexpr std::size_t kUnlockEntries = 2;

bool ReadFlag(const kl::SettingsStore& store, const std::string& key) {
    return store.GetInt(key) == 1;
}

void WriteUnlocks(kl::SettingsStore& store, const std::string& prefix,
                  const std::vector<bool>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        store.SetInt(prefix + std::to_string(i), entries[i] ? 1 : 0);
}

}  // namespace

void DataStorage::LoadData() {
    if (!m_Store) return;
    const kl::SettingsStore& s = *m_Store;
    m_FirstTimeInGame = s.GetInt("m_FirstTimeInGame");
    Coin = s.GetInt("Coin");
    Ball = s.GetInt("Ball");
    Field = s.GetInt("Field");
    Team1Kit = s.GetInt("Team1Kit");
    Team2Kit = s.GetInt("Team2Kit");
    LastDailyMatch_Year = s.GetInt("LastDailyMatch_Year");
    MuteMusic = ReadFlag(s, "MuteMusic");
    Unlocks_Balls.assign(kUnlockEntries, false);
    Unlocks_Fields.assign(kUnlockEntries, false);
    PersianLeagueEnable = s.GetInt("PersianLeagueEnable");
    ChampionsLeagueEnable = s.GetInt("ChampionsLeagueEnable");
    PremierLeagueEnable = s.GetInt("PremierLeagueEnable");
    LaLigaEnable = s.GetInt("LaLigaEnable");
    PersianLeagueEnableByVideo = s.GetInt("PersianLeagueEnableByVideo");
    ChampionsLeagueEnableByVideo = s.GetInt("ChampionsLeagueEnableByVideo");
    PremierLeagueEnableByVideo = s.GetInt("PremierLeagueEnableByVideo");
    LaLigaEnableByVideo = s.GetInt("LaLigaEnableByVideo");
    // Every ball and pitch can be played, whatever the store holds.
    Unlocks_Balls.assign(kUnlockEntries, true);
    Unlocks_Fields.assign(kUnlockEntries, true);
}

void DataStorage::SaveData() {
    if (!m_Store) return;
    kl::SettingsStore& s = *m_Store;
    s.SetInt("m_FirstTimeInGame", m_FirstTimeInGame);
    s.SetInt("Coin", Coin);
    s.SetInt("Ball", Ball);
    s.SetInt("Field", Field);
    s.SetInt("Team1Kit", Team1Kit);
    s.SetInt("Team2Kit", Team2Kit);
    s.SetInt("LastDailyMatch_Year", LastDailyMatch_Year);
    s.SetInt("MuteMusic", MuteMusic ? 1 : 0);
    s.SetInt("ChampionsLeagueEnable", ChampionsLeagueEnable);
    s.SetInt("PersianLeagueEnable", PersianLeagueEnable);
    s.SetInt("PremierLeagueEnable", PremierLeagueEnable);
    s.SetInt("LaLigaEnable", LaLigaEnable);
    s.SetInt("PersianLeagueEnableByVideo", PersianLeagueEnableByVideo);
    s.SetInt("ChampionsLeagueEnableByVideo", ChampionsLeagueEnableByVideo);
    s.SetInt("PremierLeagueEnableByVideo", PremierLeagueEnableByVideo);
    s.SetInt("LaLigaEnableByVideo", LaLigaEnableByVideo);
    WriteUnlocks(s, "Unlocks_Balls", Unlocks_Balls);
    WriteUnlocks(s, "Unlocks_Fields", Unlocks_Fields);
    s.Save();
}

void DataStorage::ResetDate() {
    Coin = 0;
    SaveData();
}

bool DataStorage::CheckInternet() const {
    if (!m_Device) return false;
    const auto r = m_Device->InternetReachability();
    return r == kl::Reachability::CarrierDataNetwork || r == kl::Reachability::LocalAreaNetwork;
}

}  // namespace Brivo::Kickline::Catalog
