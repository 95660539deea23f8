/*
 * Copies the saved profile between `DataStorage` and the settings store. Loading and saving both
 * walk the table `kProfileFields`, where each entry pairs a key with a pointer to a member, and
 * the member's type picks the conversion. Without a store both return at once and the fields keep
 * their values.
 */
#include "catalog/DataStorage.h"

#include <string>
#include <variant>

#include "catalog/ProfileFields.h"
#include "catalog/StoredChoices.h"
#include "platform/device/Device.h"
#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::Catalog {
namespace {

// Joins several lambdas into one visitor, one per member type; `std::visit` does not compile if a
// type in the variant has no matching overload.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void DataStorage::LoadData() {
    if (!m_Store) return;
    const kl::SettingsStore& s = *m_Store;
    for (const ProfileField& f : kProfileFields) {
        if (!f.Stored()) continue;
        const std::string key(f.key);
        std::visit(
            Overloaded{
                [&](std::int32_t DataStorage::*m) { this->*m = s.GetInt(key); },
                [&](bool DataStorage::*m) { this->*m = s.GetInt(key) == 1; },
                // Every ball and pitch can be played, whatever the store holds.
                [&](std::vector<bool> DataStorage::*m) { (this->*m).assign(kUnlockEntries, true); },
                [](std::vector<std::int32_t> DataStorage::*) {},  // never stored
            },
            f.member);
    }
    if (m_Contents) RepairChoices(*this, *m_Contents, m_Log);
}

void DataStorage::SaveData() {
    if (!m_Store) return;
    kl::SettingsStore& s = *m_Store;
    for (const ProfileField& f : kProfileFields) {
        if (!f.Stored()) continue;
        const std::string key(f.key);
        std::visit(Overloaded{
                       [&](std::int32_t DataStorage::*m) { s.SetInt(key, this->*m); },
                       [&](bool DataStorage::*m) { s.SetInt(key, this->*m ? 1 : 0); },
                       [&](std::vector<bool> DataStorage::*m) {
                           // Each element gets its own key, the field's key followed by the index,
                           // such as "Unlocks_Balls0". `LoadData` does not read these back.
                           const std::vector<bool>& entries = this->*m;
                           for (std::size_t i = 0; i < entries.size(); ++i)
                               s.SetInt(key + std::to_string(i), entries[i] ? 1 : 0);
                       },
                       [](std::vector<std::int32_t> DataStorage::*) {},  // never stored
                   },
                   f.member);
    }
    // Asked once, after all the values are set.
    s.RequestSave();
}

// Saves every stored field, not just the coins; without a store `Coin` is still cleared in memory.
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
