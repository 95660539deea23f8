/*
 * Checks that TempDir folders are distinct, carry the test's name and process id, and vanish with
 * their contents unless KL_KEEP_TEMP asks otherwise. Tests whose result depends on that variable
 * set it through ScopedEnv, and judge removal after the inner scope has closed.
 */
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/device/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;
using kl::test::ScopedEnv;
using kl::test::TempDir;

// Two folders of one test, with one label, are two folders: a fixed name would have both
// write one file, as would two test programs running the same test at once.
TEST(TempDir, EachIsItsOwnAndGoesWithWhatItHolds) {
    // Unset here, or a run that keeps its folders would fail the removal checks below.
    const ScopedEnv keep("KL_KEEP_TEMP", nullptr);
    fs::path first;
    fs::path second;
    {
        const TempDir a("same");
        const TempDir b("same");
        // Copied out, as a and b are gone when the paths are checked.
        first = a.Path();
        second = b.Path();
        EXPECT_NE(first, second);
        for (const TempDir* d : {&a, &b}) {
            EXPECT_TRUE(fs::is_directory(d->Path()));
            EXPECT_TRUE(fs::is_empty(d->Path()));
        }
        fs::create_directories(a / "sub" / "deeper");
        std::ofstream(a / "sub" / "deeper" / "file.txt") << "x";
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
}

TEST(TempDir, NamedAfterTheRunningTestAndTheProcess) {
    const TempDir dir;
    const std::string name = dir.Path().filename().string();
    EXPECT_NE(name.find("TempDir.NamedAfterTheRunningTestAndTheProcess"), std::string::npos)
        << name;
    EXPECT_NE(name.find("-" + std::to_string(::getpid()) + "-"), std::string::npos) << name;
    // Becomes "a_b_c" in the name; an unreplaced slash would change the parent path.
    const TempDir odd("a/b c");
    EXPECT_EQ(odd.Path().parent_path(), dir.Path().parent_path()) << "a label makes no folders";
}

TEST(TempDir, KeptOnlyWhenKeepTempIsSetToSomething) {
    const struct {
        const char* value;  // null: not set
        bool kept;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
    for (const auto& c : cases) {
        const ScopedEnv keep("KL_KEEP_TEMP", c.value);
        fs::path path;
        {
            const TempDir dir;
            path = dir.Path();
            std::ofstream(dir / "left.txt") << "x";
        }
        EXPECT_EQ(fs::exists(path / "left.txt"), c.kept) << (c.value ? c.value : "unset");
        // Clears what the "1" and "yes" cases leave; for the others the folder is gone already.
        fs::remove_all(path);
    }
}

}  // namespace
