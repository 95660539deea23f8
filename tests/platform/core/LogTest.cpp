/*
 * Checks which lines a log keeps in memory and where it sends them: the kept lines stop at
 * kKeptLines, while the sink gets every line written.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, KeepsTheLatestLinesDroppingTheOldestOneByOne) {
    std::vector<std::string> sunk;
    kl::Log log([&](std::string_view line) { sunk.emplace_back(line); });
    // Three more than the limit, so "Hold 0" to "Hold 2" fall out and "Hold 3" becomes the oldest
    // line kept.
    const std::size_t written = kl::Log::kKeptLines + 3;
    for (std::size_t i = 0; i < written; ++i)
        log.Write("Hold " + std::to_string(i));

    const auto& lines = log.Lines();
    ASSERT_EQ(lines.size(), kl::Log::kKeptLines);
    EXPECT_EQ(lines.front(), "Hold 3") << "the three oldest dropped, no more";
    EXPECT_EQ(lines.back(), "Hold " + std::to_string(written - 1));
    EXPECT_FALSE(log.Contains("Hold 2"));
    EXPECT_TRUE(log.Contains("Hold 3"));
    EXPECT_TRUE(log.Contains("Hold " + std::to_string(written - 1)));
    EXPECT_EQ(sunk.size(), written) << "every line still reaches the sink";
    EXPECT_EQ(sunk.front(), "Hold 0");
}

TEST(Log, LinesNotKeptStillReachTheSink) {
    std::vector<std::string> sunk;
    kl::Log log([&](std::string_view line) { sunk.emplace_back(line); });
    log.SetKeepLines(false);
    log.Write("matchDay = 3");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(log.Contains("matchDay = 3"));
    EXPECT_EQ(sunk, std::vector<std::string>{"matchDay = 3"});
}

TEST(Log, WritesToStandardErrorAndNeverToStandardOutput) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        // The log lives in its own block, so it is destroyed before the captured streams are read.
        kl::Log log;
        log.Write("22");
        log.Write("now.day = 3");
    }
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    // Each Write ends its line with one newline and adds no prefix.
    EXPECT_EQ(err, "22\nnow.day = 3\n");
}

}  // namespace
