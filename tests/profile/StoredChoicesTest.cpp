/*
 * Checks that a ball, field or kit number from the store cannot point outside its list. Each case
 * stores one value, loads a profile tied to a small catalogue, and expects the value kept, or
 * replaced by 0 with one log line.
 */
#include "profile/StoredChoices.h"

#include <gtest/gtest.h>

#include "catalog/Content.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"

namespace {

namespace Catalog = Brivo::Kickline::Catalog;

struct StoredCase {
    const char* key;
    std::int32_t value;
    bool bad;
};

class StoredChoices : public ::testing::TestWithParam<StoredCase> {};

// A damaged settings file must never make a match index past a list.
TEST_P(StoredChoices, BadOnesFallBackToTheDefaultWithOneLine) {
    const auto& c = GetParam();
    Catalog::Content content;
    // Two entries make 0 and 1 the valid numbers, so 2 is the first past the end.
    content.m_Balls.resize(2);
    content.m_Fields.resize(2);
    kl::SettingsStore store;
    store.SetInt("Coin", 70);
    store.SetInt(c.key, c.value);
    kl::Log log{kl::Log::Sink{}};
    Catalog::DataStorage profile(&store, nullptr);
    // Must be set before the load: without a catalogue any ball or field number is accepted.
    profile.m_Contents = &content;
    profile.m_Log = &log;
    profile.LoadData();

    EXPECT_EQ(profile.Coin, 70) << "other keys stay";
    const std::int32_t now = c.bad ? 0 : c.value;
    const std::int32_t fields[] = {profile.Ball, profile.Field, profile.Team1Kit, profile.Team2Kit};
    const char* keys[] = {"Ball", "Field", "Team1Kit", "Team2Kit"};
    // The three keys not under test are missing from the store, so they load as 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fields[i], std::string(keys[i]) == c.key ? now : 0) << keys[i];
    if (c.bad) {
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(std::string(c.key) + " = " + std::to_string(c.value)),
                  std::string::npos)
            << log.Lines()[0];
    } else {
        EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_TRUE(Catalog::FindBadChoices(profile, content).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StoredChoices,
    ::testing::Values(StoredCase{"Ball", 1, false}, StoredCase{"Ball", 2, true},
                      StoredCase{"Ball", -1, true}, StoredCase{"Field", 1, false},
                      StoredCase{"Field", 2147483647, true}, StoredCase{"Team1Kit", 1, false},
                      StoredCase{"Team1Kit", 2, true}, StoredCase{"Team2Kit", -3, true}),
    [](const auto& info) {
        // Test names cannot hold a minus sign, so -1 becomes "minus1".
        return std::string(info.param.key) + "_" +
               (info.param.value < 0 ? "minus" + std::to_string(-info.param.value)
                                     : std::to_string(info.param.value));
    });

}  // namespace
