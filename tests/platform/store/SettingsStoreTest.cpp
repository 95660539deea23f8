/*
 * Checks what a SettingsStore keeps on disk: values that come back unchanged, damaged files that
 * are set aside, and failed saves that leave both the old file and the values in memory as they
 * were. The constructor loads, so a test typically writes bytes or saves through one store, then
 * builds another on the same directory and compares values, directory entries and log lines. The
 * log is part of what is promised: an ordinary load adds no line, and a load that meets one
 * problem adds one. The parameterized suites run the same steps over lists of damaged files,
 * unsupported values and causes of a failed save.
 */
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/StoreDirFixture.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using kl::test::Mentions;
using kl::test::ReadBytes;
using kl::test::WriteBytes;
using SettingsStoreTest = kl::test::StoreDirFixture;

TEST_F(SettingsStoreTest, ValuesRoundTripThroughTheFile) {
    kl::SettingsStore store(m_Dir, &m_Log);
    store.SetInt("Coin", 120);
    // Zero, like the empty string further down, is a stored value and must not be dropped as if
    // the key were unset.
    store.SetInt("zero", 0);
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    store.SetString("CURRENT_LANGUAGE", "FA");
    // Digits in a string must stay a string: after the reload GetInt gives the fallback -7, not
    // 123.
    store.SetString("looks like a number", "123");
    store.SetString("empty", "");
    store.SetString("quote \" back\\slash\nnewline\ttab", "va\"lue\\");
    store.SetString("ключ", "زبان 🎉");
    store.SetString("", "empty key");
    ASSERT_TRUE(store.Save());

    const kl::SettingsStore reloaded(m_Dir, &m_Log);
    // Compares the whole map, so a lost key, an extra key or a changed type fails here.
    EXPECT_EQ(reloaded.Values(), store.Values());
    EXPECT_EQ(reloaded.GetInt("looks like a number", -7), -7);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(SettingsStoreTest, FileIsOneSortedReadableObject) {
    kl::SettingsStore store(m_Dir, &m_Log);
    store.SetInt("Coin", 120);
    store.SetString("CURRENT_LANGUAGE", "FA");
    store.SetInt("Anchor", -3);
    ASSERT_TRUE(store.Save());

    const std::string text = ReadBytes(File());
    // Read with the JSON library directly, not through the store, so a mistake shared by the
    // store's writing and reading cannot hide. Invalid text throws and fails the test.
    const auto doc = nlohmann::json::parse(text);
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc.size(), 3u);
    EXPECT_TRUE(doc["Coin"].is_number_integer());
    EXPECT_EQ(doc["Coin"].get<int>(), 120);
    EXPECT_TRUE(doc["CURRENT_LANGUAGE"].is_string());
    EXPECT_EQ(doc["CURRENT_LANGUAGE"].get<std::string>(), "FA");
    // The order is by byte value, not alphabetical regardless of case: CURRENT_LANGUAGE comes
    // before Coin because 'U' (0x55) is less than 'o' (0x6F).
    EXPECT_LT(text.find("\"Anchor\""), text.find("\"CURRENT_LANGUAGE\""));
    EXPECT_LT(text.find("\"CURRENT_LANGUAGE\""), text.find("\"Coin\""));
    // The opening brace and three keys, each ending its line, give 4 newlines; a compact dump
    // would have none.
    EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 4) << "one key a line";
}

TEST_F(SettingsStoreTest, HandWrittenFileAtTheInt32Limits) {
    // The outermost values that still fit, with loose spacing the store would not write itself.
    // One step further either way, 2147483648 or -2147483649, is ignored in BadKeyTest.
    WriteBytes(File(), " \n{ \"low\" : -2147483648 ,\n \"high\": 2147483647, \"name\": \"x\" }\n");
    const kl::SettingsStore store(m_Dir, &m_Log);
    EXPECT_EQ(store.GetInt("low"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("high"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetString("name"), "x");
    EXPECT_TRUE(m_Log.Lines().empty());
    EXPECT_TRUE(Backups().empty());
}

TEST_F(SettingsStoreTest, MissingFileReadsEmptyAndSaveCreatesTheDirectory) {
    const fs::path dir = m_Dir / "not" / "yet";
    kl::SettingsStore store(dir, &m_Log);
    EXPECT_TRUE(store.Values().empty());
    EXPECT_TRUE(m_Log.Lines().empty());
    EXPECT_FALSE(fs::exists(dir)) << "reading must not create anything";

    store.SetInt("Coin", 1);
    ASSERT_TRUE(store.Save());
    // The first save has no earlier file to keep, so it takes a second one for settings.json.prev
    // to appear.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Listing(dir), (std::vector<std::string>{"settings.json", "settings.json.prev"}))
        << "no temporary file left behind; the second save keeps the first as the previous one";
    EXPECT_EQ(store.SaveCount(), 2);
}

TEST_F(SettingsStoreTest, ValueOfTheOtherTypeReadsAsFallback) {
    kl::SettingsStore store(m_Dir, &m_Log);
    store.SetString("name", "7");
    store.SetInt("count", 7);
    // The types are not converted into each other: the string "7" is not read as 7, nor the number
    // 7 as text.
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_TRUE(store.HasKey("name"));

    // A key holds one value of one type, so setting an int discards the string and GetString now
    // gives its fallback.
    store.SetInt("name", 3);
    EXPECT_EQ(store.GetInt("name", -1), 3);
    EXPECT_EQ(store.GetString("name", "none"), "none");
}

TEST_F(SettingsStoreTest, PrefixedKeysAreOrdinaryKeys) {
    kl::SettingsStore store(m_Dir, &m_Log);
    store.SetInt("Unlocks_Balls", 9);
    store.SetInt("Unlocks_Balls0", 1);
    store.SetInt("Unlocks_Balls1", 0);
    // Unlocks_Balls is a prefix of the other two names, so this shows that deletion matches the
    // whole key.
    store.DeleteKey("Unlocks_Balls0");
    ASSERT_TRUE(store.Save());

    const kl::SettingsStore reloaded(m_Dir, &m_Log);
    EXPECT_FALSE(reloaded.HasKey("Unlocks_Balls0"));
    // The fallback -1 tells a stored 0 from a missing key, which the checks on these keys rely on.
    EXPECT_EQ(reloaded.GetInt("Unlocks_Balls", -1), 9);
    EXPECT_EQ(reloaded.GetInt("Unlocks_Balls1", -1), 0);
    EXPECT_EQ(reloaded.Values().size(), 2u);
}

TEST_F(SettingsStoreTest, LoadReplacesUnsavedChanges) {
    kl::SettingsStore store(m_Dir, &m_Log);
    store.SetInt("Coin", 10);
    ASSERT_TRUE(store.Save());
    store.SetInt("Coin", 99);
    store.SetString("extra", "x");
    // Load replaces the values instead of merging: 99 goes back to 10, and "extra", which was not
    // saved, disappears.
    store.Load();
    EXPECT_EQ(store.GetInt("Coin"), 10);
    EXPECT_FALSE(store.HasKey("extra"));

    // After this save settings.json is empty but settings.json.prev still holds Coin 10. An empty
    // profile is a valid one, so the reload must not fall back to the previous save.
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(kl::SettingsStore(m_Dir, &m_Log).Values().empty());
}

TEST(SettingsStoreMemoryOnly, SavesCountAndLoadKeepsValues) {
    kl::SettingsStore store;
    store.SetInt("Coin", 5);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.SaveCount(), 2);
    // With no file to read, Load leaves the values alone, unlike a store on a directory, which
    // drops unsaved changes.
    store.Load();
    EXPECT_EQ(store.GetInt("Coin"), 5);
    EXPECT_TRUE(store.FilePath().empty());
}

// The contents are a std::string rather than a char pointer because some of them hold zero bytes.
struct CorruptCase {
    const char* name;
    std::string bytes;
};

// Prints the name alone: the bytes of one case exceed the file cap and would flood the output.
std::ostream& operator<<(std::ostream& out, const CorruptCase& c) {
    return out << c.name;
}

class CorruptSettingsTest : public SettingsStoreTest,
                            public ::testing::WithParamInterface<CorruptCase> {};

// The damaged file is moved, not copied: its old path is empty afterwards and one backup holds the
// same bytes. The log line must name both paths so that the player can find the backup.
TEST_P(CorruptSettingsTest, IsKeptAsideAndTheStoreStartsEmpty) {
    const std::string& bytes = GetParam().bytes;
    WriteBytes(File(), bytes);

    kl::SettingsStore store(m_Dir, &m_Log);
    EXPECT_TRUE(store.Values().empty());
    EXPECT_FALSE(fs::exists(File()));
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(std::regex_match(backups[0].filename().string(),
                                 std::regex(R"(settings\.json\.bad-\d{8}T\d{6}Z(-\d+)?)")))
        << backups[0];
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on a mismatch, and
    // these can be as large as the cap.
    EXPECT_TRUE(ReadBytes(backups[0]) == bytes) << "backup must hold the original bytes";
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_TRUE(Mentions(m_Log.Lines()[0], File())) << m_Log.Lines()[0];
    EXPECT_TRUE(Mentions(m_Log.Lines()[0], backups[0])) << m_Log.Lines()[0];

    // Setting a file aside must not stop later saves, and the next load of the new file adds
    // neither a log line nor a backup.
    store.SetInt("Coin", 5);
    ASSERT_TRUE(store.Save());
    const kl::SettingsStore reloaded(m_Dir, &m_Log);
    EXPECT_EQ(reloaded.GetInt("Coin"), 5);
    EXPECT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_EQ(Backups(), backups);
}

// A parser that recurses once for each bracket could run out of stack on 100000 of them; the load
// has to reject the text and not crash.
std::string Deep() {
    return std::string(100000, '[');
}

// These make the whole file unusable. The s suffix on JunkBytes matters: without it the string
// would end at the leading zero byte and repeat the Empty case. LargerThanTheCap is valid JSON of
// kMaxFileBytes + 12 bytes, 10 before the padding and 2 after, so size is the one reason to refuse
// it. 1e400 does not fit a double and spoils the file, whereas 99999999999 in BadKeyTest costs
// just its own key.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CorruptSettingsTest,
    ::testing::Values(
        CorruptCase{"Truncated", R"({"Coin": 12)"}, CorruptCase{"Empty", ""},
        CorruptCase{"WhitespaceOnly", " \n\t"}, CorruptCase{"JunkBytes", "\x00\xff\xfe\x01junk"s},
        CorruptCase{"TrailingGarbage", R"({"Coin": 1} x)"}, CorruptCase{"TopLevelArray", "[1, 2]"},
        CorruptCase{"TopLevelString", R"("Coin")"}, CorruptCase{"TopLevelNumber", "7"},
        CorruptCase{"NumberOverflow", R"({"Coin": 1e400})"},
        CorruptCase{"InvalidUtf8", "{\"Coin\": \"\xff\xfe\"}"}, CorruptCase{"DeepArray", Deep()},
        CorruptCase{"DeepValue", "{\"Coin\": " + Deep()},
        CorruptCase{"LargerThanTheCap",
                    "{\"Coin\": \"" + std::string(kl::SettingsStore::kMaxFileBytes, 'x') + "\"}"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

// The value is pasted into the file as it is, so it must be valid JSON; otherwise the whole file
// would be set aside and the test would check something else.
struct BadKeyCase {
    const char* name;
    const char* value;  // JSON text stored under "Coin"
};

class BadKeyTest : public SettingsStoreTest, public ::testing::WithParamInterface<BadKeyCase> {};

// One wrongly typed value must not cost the player every other key.
TEST_P(BadKeyTest, IsIgnoredWithOneLineAndTheOtherKeysLoad) {
    // The bad value sits between two good ones, so loading has to carry on past it to reach Name.
    WriteBytes(File(),
               std::string(R"({"Ball": 1, "Coin": )") + GetParam().value + R"(, "Name": "Ali"})");
    const kl::SettingsStore store(m_Dir, &m_Log);
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(store.GetInt("Ball"), 1);
    EXPECT_EQ(store.GetString("Name"), "Ali");
    EXPECT_TRUE(Backups().empty()) << "a file that parses is not set aside";
    ASSERT_EQ(m_Log.Lines().size(), 1u) << m_Log.Lines().back();
    EXPECT_NE(m_Log.Lines()[0].find("\"Coin\""), std::string::npos) << m_Log.Lines()[0];
    EXPECT_TRUE(Mentions(m_Log.Lines()[0], File())) << m_Log.Lines()[0];

    // Read is called without a store and reports the ignored key in its result, while `unusable`
    // stays empty because the file as a whole is fine.
    const auto reading = kl::SettingsStore::Read(File());
    EXPECT_TRUE(reading.unusable.empty());
    EXPECT_EQ(reading.ignored.size(), 1u) << "the asset check must agree with the game";
}

// Valid JSON that is neither a string nor an int32. 1e2 equals 100 but is written as a
// floating-point number, so it is ignored too. The integers must be refused rather than cut to 32
// bits: 18446744073709551615 would turn into -1 and 2147483648 into -2147483648.
INSTANTIATE_TEST_SUITE_P(Values, BadKeyTest,
                         ::testing::Values(BadKeyCase{"Float", "1.5"},
                                           BadKeyCase{"Exponent", "1e2"},
                                           BadKeyCase{"Bool", "true"}, BadKeyCase{"Null", "null"},
                                           BadKeyCase{"ArrayValue", "[1, [2]]"},
                                           BadKeyCase{"ObjectValue", R"({"a": 1})"},
                                           BadKeyCase{"WayOutOfRange", "99999999999"},
                                           BadKeyCase{"JustAboveInt32", "2147483648"},
                                           BadKeyCase{"JustBelowInt32", "-2147483649"},
                                           BadKeyCase{"LargestUnsigned", "18446744073709551615"}),
                         [](const ::testing::TestParamInfo<BadKeyCase>& info) {
                             return info.param.name;
                         });

// The second save moves Coin 10 to settings.json.prev and puts 20 in settings.json. When that file
// is then torn, the store goes back one save, to 10, and the 20 is lost.
TEST_F(SettingsStoreTest, UnusableFileFallsBackToThePreviousSave) {
    {
        kl::SettingsStore store(m_Dir, &m_Log);
        store.SetInt("Coin", 10);
        ASSERT_TRUE(store.Save());
        store.SetInt("Coin", 20);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(kl::SettingsStore::Read(m_Dir / "settings.json.prev").values.at("Coin"),
              kl::SettingsStore::Value{10});
    WriteBytes(File(), R"({"Coin": 2)");  // torn by something outside the game

    const kl::SettingsStore store(m_Dir, &m_Log);
    EXPECT_EQ(store.GetInt("Coin"), 10);
    ASSERT_EQ(Backups().size(), 1u) << "the unreadable file is still kept aside";
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_NE(m_Log.Lines()[0].find("previous save"), std::string::npos) << m_Log.Lines()[0];
}

TEST_F(SettingsStoreTest, LinkAtTheOldTemporaryNameIsNeverFollowed) {
    const fs::path target = m_Dir / "precious.txt";
    WriteBytes(target, "keep");
    // A save that opened this fixed name for writing would follow the link and overwrite
    // precious.txt. The lock is not taken here, so the link is still in place when Save runs.
    fs::create_symlink(target, m_Dir / "settings.json.tmp");
    kl::SettingsStore store(m_Dir, &m_Log);
    store.SetInt("Coin", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadBytes(target), "keep");
    EXPECT_EQ(kl::SettingsStore(m_Dir, &m_Log).GetInt("Coin"), 3);
}

TEST_F(SettingsStoreTest, TwoStoresSavingAtOnceNeverTearTheFile) {
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    auto writer = [&](int id) {
        // Each thread has its own store and neither takes the lock, so nothing but the way a save
        // replaces the file keeps the two apart.
        kl::SettingsStore store(m_Dir, nullptr);
        for (int i = 0; i < 200; ++i) {
            // The length changes at every save, from 100 to 7463 characters (100 + 199 * 37), so a
            // file written in place could be caught half done by the reader.
            store.SetString("blob", std::string(static_cast<std::size_t>(100 + i * 37), 'a' + id));
            store.SetInt("i", i);
            store.Save();
        }
    };
    std::thread reader([&] {
        // The reader may run before the first save, so a missing file must not be reported as
        // unusable.
        while (!stop) {
            const auto r = kl::SettingsStore::Read(File());
            if (!r.unusable.empty()) ++torn;
        }
    });
    std::thread a(writer, 0), b(writer, 1);
    a.join();
    b.join();
    // Set after both writers have been joined, so that reading goes on during all their saves; the
    // reader loops until it sees this.
    stop = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(kl::SettingsStore::Read(File()).unusable.empty());
    for (const auto& name : Listing(m_Dir))
        EXPECT_TRUE(name == "settings.json" || name == "settings.json.prev") << name;
}

TEST_F(SettingsStoreTest, EachCorruptLoadKeepsItsOwnBackup) {
    WriteBytes(File(), "first");
    // The constructor moves "first" away, which frees the path for "second". Both loads can fall
    // within one second, so the time in the backup's name is not enough to keep the two apart.
    kl::SettingsStore store(m_Dir, &m_Log);
    WriteBytes(File(), "second");
    store.Load();

    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 2u);
    std::vector<std::string> contents{ReadBytes(backups[0]), ReadBytes(backups[1])};
    // Sorted because the order of the backups does not matter here, just that neither replaced the
    // other.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(m_Log.Lines().size(), 2u);
}

// A settings.json that is a directory cannot be read, whoever runs the test.
TEST_F(SettingsStoreTest, UnreadableFileIsKeptAside) {
    fs::create_directory(File());
    WriteBytes(File() / "inside", "keep me");

    kl::SettingsStore store(m_Dir, &m_Log);
    EXPECT_TRUE(store.Values().empty());
    ASSERT_EQ(Backups().size(), 1u);
    // The directory is moved with what it holds; nothing inside may be deleted to make room for
    // the new file.
    EXPECT_EQ(ReadBytes(Backups()[0] / "inside"), "keep me");
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_TRUE(Mentions(m_Log.Lines()[0], File()));

    store.SetInt("Coin", 1);
    EXPECT_TRUE(store.Save());
}

TEST_F(SettingsStoreTest, FileWithoutReadPermissionIsKeptAside) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    WriteBytes(File(), R"({"Coin": 1})");
    // Renaming needs permission on the directory, not on the file, so a file that cannot be read
    // can still be set aside.
    fs::permissions(File(), fs::perms::none);

    const kl::SettingsStore store(m_Dir, &m_Log);
    EXPECT_TRUE(store.Values().empty());
    ASSERT_EQ(Backups().size(), 1u);
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_TRUE(Mentions(m_Log.Lines()[0], File()));
    // The backup keeps the mode it was moved with, which allows nothing, so reading has to be
    // allowed again before its bytes can be compared.
    fs::permissions(Backups()[0], fs::perms::owner_read);
    EXPECT_EQ(ReadBytes(Backups()[0]), R"({"Coin": 1})");
}

// Two moments to cause the failure: `before` runs ahead of the constructor and picks the
// directory, `after` runs once the load is done and may be left empty.
struct FailingSaveCase {
    const char* name;
    // Returns the data directory to use, given the test's temporary directory.
    std::function<fs::path(const fs::path&)> before;
    // Runs after the store has loaded.
    std::function<void(kl::SettingsStore&)> after;
};

std::ostream& operator<<(std::ostream& out, const FailingSaveCase& c) {
    return out << c.name;
}

class FailingSaveTest : public SettingsStoreTest,
                        public ::testing::WithParamInterface<FailingSaveCase> {};

TEST_P(FailingSaveTest, ReturnsFalseLogsAndKeepsValues) {
    const fs::path dir = GetParam().before(m_Dir);
    kl::SettingsStore store(dir, &m_Log);
    // Drops whatever the load logged, so that the one line counted below comes from the save.
    m_Log.Clear();
    if (GetParam().after) GetParam().after(store);
    // Empty when there is no regular file at the path; the comparison at the end is skipped in
    // that case too.
    const std::string before =
        fs::is_regular_file(store.FilePath()) ? ReadBytes(store.FilePath()) : "";
    store.SetInt("Coin", 2);
    store.SetString("name", "x");

    EXPECT_FALSE(store.Save());
    // A failed save counts as well, and the new values stay in memory for a later try.
    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_EQ(store.GetInt("Coin"), 2);
    EXPECT_EQ(store.GetString("name"), "x");
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_TRUE(Mentions(m_Log.Lines()[0], store.FilePath())) << m_Log.Lines()[0];
    // With ParentIsARegularFile the directory could not be created, so there is nothing to list.
    if (fs::is_directory(store.FilePath().parent_path())) {
        for (const auto& name : Listing(store.FilePath().parent_path()))
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "temporary file left: " << name;
    }
    if (fs::is_regular_file(store.FilePath())) {
        EXPECT_EQ(ReadBytes(store.FilePath()), before) << "the old file must stay whole";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailingSaveTest,
    ::testing::Values(FailingSaveCase{"ParentIsARegularFile",
                                      [](const fs::path& root) {
                                          // No directory can be made below a regular file, even by
                                          // root, so this case does not depend on who runs the
                                          // test.
                                          WriteBytes(root / "blocker", "a file, not a directory");
                                          return root / "blocker" / "data";
                                      },
                                      {}},
                      FailingSaveCase{"TargetIsADirectory",
                                      [](const fs::path& root) { return root; },
                                      [](kl::SettingsStore& store) {
                                          // Has to wait until the store has loaded, since the load
                                          // would set this directory aside and the save would then
                                          // succeed.
                                          fs::create_directory(store.FilePath());
                                          WriteBytes(store.FilePath() / "inside", "x");
                                      }},
                      FailingSaveCase{"LargerThanTheCap",
                                      [](const fs::path& root) {
                                          WriteBytes(root / "settings.json", R"({"Coin": 1})");
                                          return root;
                                      },
                                      [](kl::SettingsStore& store) {
                                          // The value alone fills the cap, so the key, quotes and
                                          // braces push the text over it. The save is refused and
                                          // the file keeps Coin 1 while memory holds 2.
                                          store.SetString(
                                              "big",
                                              std::string(kl::SettingsStore::kMaxFileBytes, 'x'));
                                      }}),
    [](const ::testing::TestParamInfo<FailingSaveCase>& info) { return info.param.name; });

}  // namespace
