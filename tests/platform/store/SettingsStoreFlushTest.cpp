// Saves asked for are written by the next flush, once; a failing write is neither retried each
// frame nor logged for each press.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreDirFixture.h"

namespace fs = std::filesystem;

namespace {

using kl::test::Mentions;
using SettingsFlushTest = kl::test::StoreDirFixture;

// Four requests before one flush end in a single write: SaveCount counts what was asked (4) and
// WriteCount what was written (1). The file holds the last value, 4, because Flush writes the
// values as they stand then.
TEST_F(SettingsFlushTest, RequestsAreWrittenOnceByTheNextFlush) {
    kl::SettingsStore store(m_Dir, &m_Log);
    for (int i = 1; i <= 4; ++i) {
        store.SetInt("Coin", i);
        store.RequestSave();
    }
    EXPECT_FALSE(fs::exists(File())) << "a request alone writes nothing";
    EXPECT_TRUE(store.SavePending());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.WriteCount(), 1);
    EXPECT_EQ(store.SaveCount(), 4);
    EXPECT_EQ(kl::SettingsStore(m_Dir, &m_Log).GetInt("Coin"), 4);

    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.WriteCount(), 1) << "nothing asked since";
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.WriteCount(), 2) << "Save writes at once, asked or not";
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(SettingsFlushTest, WhatIsAskedIsWrittenWhenTheStoreGoes) {
    // Held by pointer so that reset() runs the destructor before the file is read back.
    auto store = std::make_unique<kl::SettingsStore>(m_Dir, &m_Log);
    store->SetInt("Coin", 9);
    store->RequestSave();
    store.reset();
    EXPECT_EQ(kl::SettingsStore(m_Dir, &m_Log).GetInt("Coin"), 9);

    // A changed value is not a request, so the destructor leaves the file at 9 and the 10 is lost.
    auto unasked = std::make_unique<kl::SettingsStore>(m_Dir, &m_Log);
    unasked->SetInt("Coin", 10);
    unasked.reset();
    EXPECT_EQ(kl::SettingsStore(m_Dir, &m_Log).GetInt("Coin"), 9) << "only what was asked";
}

TEST_F(SettingsFlushTest, LoadDropsTheRequestWithTheChanges) {
    kl::SettingsStore store(m_Dir, &m_Log);
    store.SetInt("Coin", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("Coin", 2);
    store.RequestSave();
    // Load puts back 1 and clears the request. Were the request kept, the Flush below would write
    // again and WriteCount would be 2.
    store.Load();
    EXPECT_FALSE(store.SavePending());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.WriteCount(), 1);
}

// A store without a directory has no file, yet it keeps both counts: two requests, one write, and
// none for the second Flush.
TEST(SettingsFlushMemoryOnly, CountsTheWritesItStandsInFor) {
    kl::SettingsStore store;
    store.RequestSave();
    store.RequestSave();
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.SaveCount(), 2);
    EXPECT_EQ(store.WriteCount(), 1);
}

// A directory where the file goes: every write gets as far as its temporary file (one step),
// then cannot replace the file.
TEST_F(SettingsFlushTest, AFailingWriteIsTriedAtTheNextRequestAndLoggedOnce) {
    kl::SettingsStore store(m_Dir, &m_Log);
    // Made after the constructor has loaded, because a load that finds a directory here moves it
    // aside as a backup.
    fs::create_directory(File());
    int attempts = 0;
    store.SetStepHook([&] { ++attempts; });

    store.RequestSave();
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(attempts, 1);
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_FALSE(store.Flush()) << "still unsaved";
    EXPECT_EQ(attempts, 1) << "not tried again every frame";
    // One attempt from the first request and five from these presses make the 6 expected below,
    // while the log stays at one line.
    for (int press = 0; press < 5; ++press) {
        store.RequestSave();
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(attempts, 6) << "tried again at each request";
    ASSERT_EQ(m_Log.Lines().size(), 1u) << m_Log.Lines().back();
    EXPECT_TRUE(Mentions(m_Log.Lines()[0], File())) << m_Log.Lines()[0];
    EXPECT_EQ(store.WriteCount(), 0);

    // Once the path is free, the next request succeeds and the log gains a second line, which
    // tells that saving works again.
    fs::remove(File());
    store.SetInt("Coin", 3);
    store.RequestSave();
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.WriteCount(), 1);
    ASSERT_EQ(m_Log.Lines().size(), 2u);
    EXPECT_NE(m_Log.Lines()[1].find("again"), std::string::npos) << m_Log.Lines()[1];
    EXPECT_EQ(kl::SettingsStore(m_Dir, &m_Log).GetInt("Coin"), 3);
}

TEST_F(SettingsFlushTest, AFailedWriteIsTriedOnceMoreWhenTheStoreGoes) {
    auto store = std::make_unique<kl::SettingsStore>(m_Dir, &m_Log);
    fs::create_directory(File());
    store->SetInt("Coin", 5);
    // A failed Save stays owed even though RequestSave was not called, which is why the destructor
    // writes 5.
    EXPECT_FALSE(store->Save());
    fs::remove(File());  // the player made room before quitting
    store.reset();
    EXPECT_EQ(kl::SettingsStore(m_Dir, &m_Log).GetInt("Coin"), 5);
}

}  // namespace
