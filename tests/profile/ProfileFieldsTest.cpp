#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"
#include "profile/ProfileFields.h"
#include "profile/ProfileJson.h"

namespace Brivo::Kickline::Catalog {
namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

/// Gives every integer field of `d` a value of its own, as unlike every other field's as its
/// range allows, so a field loaded from the wrong key or not at all shows; booleans become true
/// for an odd `salt`, false for an even one. Two salts whose difference is odd and shares no
/// factor with a range's width make two profiles differ everywhere they can.
void Scramble(DataStorage& d, std::int32_t salt) {
    std::int32_t n = 0;
    for (const ProfileField& f : kProfileFields) {
        ++n;
        const auto inRange = [&f](std::int32_t v) {
            const std::int64_t width = std::int64_t{f.range.most} - f.range.least + 1;
            if (width > std::int64_t{std::numeric_limits<std::int32_t>::max()}) return v;
            return static_cast<std::int32_t>(f.range.least + v % width);
        };
        std::visit(Overloaded{
                       [&](std::int32_t DataStorage::*m) { d.*m = inRange(salt + n); },
                       [&](bool DataStorage::*m) { d.*m = salt % 2 == 1; },
                       // A load makes every entry available, so only a full list survives it.
                       [&](std::vector<bool> DataStorage::*m) {
                           d.*m = std::vector<bool>(DataStorage::kUnlockEntries, true);
                       },
                       [&](std::vector<std::int32_t> DataStorage::*m) {
                           d.*m = {salt, n};
                       },
                   },
                   f.member);
    }
}

bool Same(const DataStorage& a, const DataStorage& b, const ProfileField::Member& member) {
    return std::visit([&](auto m) { return a.*m == b.*m; }, member);
}

TEST(ProfileFieldsTest, EveryStoredFieldSurvivesSaveAndLoadAndNoTransientOneIsTouched) {
    kl::SettingsStore store;
    DataStorage saved{&store, nullptr};
    Scramble(saved, 101);
    saved.SaveData();

    DataStorage loaded{&store, nullptr};
    Scramble(loaded, 502);
    loaded.Unlocks_Balls = {false};
    loaded.Unlocks_Fields = {false, false, false};
    const DataStorage before = loaded;
    loaded.LoadData();

    for (const ProfileField& f : kProfileFields) {
        const DataStorage& expected = f.Stored() ? saved : before;
        EXPECT_TRUE(Same(loaded, expected, f.member))
            << f.name << (f.Stored() ? " lost on the way" : " is transient, yet changed");
    }
}

TEST(ProfileFieldsTest, SaveWritesOneKeyPerStoredValueAndNothingElse) {
    kl::SettingsStore store;
    DataStorage profile{&store, nullptr};
    profile.SaveData();

    std::set<std::string> expected;
    for (const ProfileField& f : kProfileFields) {
        if (!f.Stored()) continue;
        if (std::holds_alternative<std::vector<bool> DataStorage::*>(f.member)) {
            for (std::size_t i = 0; i < DataStorage::kUnlockEntries; ++i)
                expected.insert(std::string(f.key) + std::to_string(i));
        } else {
            expected.insert(std::string(f.key));
        }
    }
    expected.insert("Career");  // the career record, one text
    std::set<std::string> written;
    for (const auto& [key, value] : store.Values())
        written.insert(key);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST(ProfileFieldsTest, TheDumpHoldsEveryFieldUnderItsNameAndNothingElse) {
    DataStorage profile;
    Scramble(profile, 100);
    const nlohmann::json dump = ToJson(profile);
    EXPECT_EQ(dump.size(), kProfileFields.size());
    for (const ProfileField& f : kProfileFields) {
        const std::string name(f.name);
        ASSERT_TRUE(dump.contains(name)) << name;
        std::visit([&](auto m) { EXPECT_EQ(dump[name], nlohmann::json(profile.*m)) << name; },
                   f.member);
    }
}

TEST(ProfileFieldsTest, NamesAndKeysAreUnique) {
    std::set<std::string_view> names, keys;
    for (const ProfileField& f : kProfileFields) {
        EXPECT_TRUE(names.insert(f.name).second) << "name " << f.name << " twice";
        if (!f.Stored()) continue;
        EXPECT_TRUE(keys.insert(f.key).second) << "key " << f.key << " twice";
    }
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
