// A profile as large as the store reads must also be one it can write back.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreDirFixture.h"

namespace fs = std::filesystem;

namespace {

using kl::test::WriteBytes;

struct FullFileCase {
    const char* name;
    // The members before the padding string, each followed by a comma.
    std::function<std::string()> head;
};

std::ostream& operator<<(std::ostream& out, const FullFileCase& c) {
    return out << c.name;
}

std::string ManyKeys() {
    std::string head;
    for (int i = 0; i < 100000; ++i)
        head += "\"k" + std::to_string(i) + "\":" + std::to_string(i % 7) + ",";
    return head;
}

const FullFileCase kFullFiles[] = {
    {"OneLongString", [] { return std::string(R"({"Coin":1,)"); }},
    // Indenting adds a few bytes a key: over the cap by hundreds of kilobytes here.
    {"ManyKeys", [] { return "{\"Coin\":1," + ManyKeys(); }},
    // Escapes that a compact dump writes shorter or as long, never longer.
    {"Escapes",
     [] {
         return std::string(R"({"Coin":1,"caf\u00e9":"\/\u0001\n\t\"\\","\u0000":"\ud83c\udf89",)");
     }},
    {"IgnoredAndRepeatedKeys",
     [] {
         return std::string(R"({"Coin":0,"half":1.5,"list":[1,2],"Coin":1,"big":99999999999,)");
     }},
    {"AlreadyIndented", [] { return std::string("{\n    \"Coin\" : 1 ,\n    "); }},
};

class FullFileTest : public kl::test::StoreDirFixture,
                     public ::testing::WithParamInterface<FullFileCase> {};

TEST_P(FullFileTest, ThatLoadsIsSavedAgain) {
    const std::string head = GetParam().head();
    const std::string tail = "\"}";
    const std::string open = "\"pad\":\"";
    const std::size_t cap = kl::SettingsStore::kMaxFileBytes;
    ASSERT_LT(head.size() + open.size() + tail.size(), cap);
    const std::string text =
        head + open + std::string(cap - head.size() - open.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(text.size(), cap);
    WriteBytes(File(), text);

    kl::SettingsStore store(m_Dir, nullptr);
    ASSERT_TRUE(Backups().empty()) << "a file of the cap's size loads";
    ASSERT_EQ(store.GetInt("Coin"), 1);
    store.SetInt("Coin", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_LE(fs::file_size(File()), cap);

    const kl::SettingsStore reloaded(m_Dir, &m_Log);
    EXPECT_EQ(reloaded.Values(), store.Values());
    EXPECT_TRUE(Backups().empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, FullFileTest, ::testing::ValuesIn(kFullFiles),
                         [](const ::testing::TestParamInfo<FullFileCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
