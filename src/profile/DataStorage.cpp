/*
 * Moves the profile between its members and the settings store, walking kProfileFields both ways
 * so that one table decides what is loaded and what is saved. Loading puts 0 in the store for a
 * bad value and ends with the career, a single JSON text; saving writes the stored fields and the
 * career before it requests the store's own save. The daily match methods work on members alone
 * and compare against the day SetDailyDate gave.
 */
#include "profile/DataStorage.h"

#include <string>
#include <variant>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/store/SettingsStore.h"
#include "profile/CareerJson.h"
#include "profile/ProfileFields.h"
#include "profile/StoredChoices.h"
#include "profile/StoredNumber.h"

namespace Brivo::Kickline::Catalog {
namespace {

// Joins the lambdas into one visitor, so std::visit picks the lambda by the type of the member
// pointer; a pointer type without a lambda does not compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void DataStorage::LoadData() {
    if (!m_Store) return;
    kl::SettingsStore& s = *m_Store;
    // A value no screen can show (a level 7, a balance below 0, a text) is not kept: the
    // screens, the match and the state dump all see the default an absent key gives. The store
    // takes the default too, so the next load (the main menu loads again) finds it good and
    // the line is written once.
    constexpr std::int32_t kFallback = 0;
    const auto read = [&](const std::string& key, StoredNumber::Range range) {
        const StoredNumber n = StoredNumber::Read(s, key, range, kFallback);
        if (!n.Bad()) return n.value;
        if (m_Log) m_Log->Write("profile: " + n.problem + "; using " + std::to_string(kFallback));
        s.SetInt(key, kFallback);
        return n.value;
    };
    for (const ProfileField& f : kProfileFields) {
        if (!f.Stored()) continue;
        const std::string key(f.key);
        std::visit(
            Overloaded{
                [&](std::int32_t DataStorage::*m) { this->*m = read(key, f.range); },
                [&](bool DataStorage::*m) {
                    // A flag does not use its field's own range: a stored 2 is outside 0 to 1, so
                    // it is logged and loads as false.
                    this->*m = read(key, {0, 1}) == 1;
                },
                // Every ball and pitch can be played, whatever the store holds.
                [&](std::vector<bool> DataStorage::*m) { (this->*m).assign(kUnlockEntries, true); },
                [](std::vector<std::int32_t> DataStorage::*) {},  // never stored
            },
            f.member);
    }
    // Runs after the loop because it judges the loaded members; the keys it names get 0 in the
    // store, as a bad number does.
    if (m_Contents)
        for (const BadChoice& bad : RepairChoices(*this, *m_Contents, m_Log))
            s.SetInt(bad.key, kFallback);
    LoadCareer();
}

void DataStorage::LoadCareer() {
    // The pointer is not tested here: LoadData, the one caller, has already returned when it is
    // null.
    kl::SettingsStore& s = *m_Store;
    const std::string key = CareerJson::kCareerKey;
    std::vector<std::string> problems;
    const auto stored = s.Values().find(key);
    // Looks at the raw value so that a number gets a line of its own; that line also makes the
    // list non-empty, so the number is replaced by a record below.
    if (stored != s.Values().end() && std::holds_alternative<std::int32_t>(stored->second))
        problems.push_back("= " + std::to_string(std::get<std::int32_t>(stored->second)) +
                           ": a number, not a career record; starting a new one");
    auto reading = CareerJson::Read(s.GetString(key), m_Contents);
    problems.insert(problems.end(), reading.problems.begin(), reading.problems.end());
    Career = std::move(reading.record);
    if (problems.empty()) return;
    if (m_Log)
        for (const std::string& p : problems)
            m_Log->Write("profile: Career " + p);
    // The store keeps what is left, so the next load finds it good.
    s.SetString(key, CareerJson::Write(Career).dump());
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
                           const std::vector<bool>& entries = this->*m;
                           // Each entry has its own key, the field's key followed by the index:
                           // two entries under "X" go to "X0" and "X1".
                           for (std::size_t i = 0; i < entries.size(); ++i)
                               s.SetInt(key + std::to_string(i), entries[i] ? 1 : 0);
                       },
                       [](std::vector<std::int32_t> DataStorage::*) {},  // never stored
                   },
                   f.member);
    }
    s.SetString(CareerJson::kCareerKey, CareerJson::Write(Career).dump());
    s.RequestSave();
}

void DataStorage::ResetDate() {
    Coin = 0;
    SaveData();
}

void DataStorage::SetDailyDate(std::int32_t year, std::int32_t dayOfYear) {
    DailyMatch_CalendarYear = year;
    DailyMatch_Year = dayOfYear;
    // With day 200 recorded and no year, day 150 of 2027 gives 2026, as day 200 is still to come;
    // day 200 of 2027 gives 2027. A recorded day of 0 means never played and gets no year.
    if (LastDailyMatch_Year != 0 && LastDailyMatch_CalendarYear == 0)
        LastDailyMatch_CalendarYear = LastDailyMatch_Year <= dayOfYear ? year : year - 1;
}

bool DataStorage::DailyMatchPlayedToday() const {
    // Day and year must both match, so day 45 of 2026 does not use up day 45 of 2027. SetDailyDate
    // has to come first: on a new profile both dates are still 0, which compares as played.
    return LastDailyMatch_Year == DailyMatch_Year &&
           LastDailyMatch_CalendarYear == DailyMatch_CalendarYear;
}

void DataStorage::MarkDailyMatchPlayed() {
    LastDailyMatch_Year = DailyMatch_Year;
    LastDailyMatch_CalendarYear = DailyMatch_CalendarYear;
}

bool DataStorage::UseDailyMatch() {
    if (DailyMatchPlayedToday()) return false;
    MarkDailyMatchPlayed();
    return true;
}

bool DataStorage::CheckInternet() const {
    if (!m_Device) return false;
    const auto r = m_Device->InternetReachability();
    return r == kl::Reachability::CarrierDataNetwork || r == kl::Reachability::LocalAreaNetwork;
}

}  // namespace Brivo::Kickline::Catalog
