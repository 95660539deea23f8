/*
 * Gives store tests a settings path inside a temporary directory, along with ways to find its
 * backups, list a directory and spot a path in a log line.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "TempDir.h"
#include "platform/core/Log.h"

namespace kl::test {

inline bool Mentions(const std::string& line, const std::filesystem::path& path) {
    return line.find(path.string()) != std::string::npos;
}

/// A fresh data directory of the test's own (`TempDir`), removed afterwards, and a log that
/// keeps lines.
class StoreDirFixture : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_Dir / "settings.json"; }

    std::vector<std::filesystem::path> Backups() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir)) {
            // "settings.json" itself does not match; "settings.json.bad-1" does.
            if (entry.path().filename().string().starts_with("settings.json.bad-")) {
                found.push_back(entry.path());
            }
        }
        // A directory iterator returns entries in no specified order, so the sort is what lets a
        // test compare or index the result.
        std::sort(found.begin(), found.end());
        return found;
    }

    std::vector<std::string> Listing(const std::filesystem::path& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    const TempDir m_Temp;
    // Read from m_Temp, so it must stay declared after it: members are initialised in declaration
    // order.
    const std::filesystem::path m_Dir = m_Temp.Path();
    kl::Log m_Log{kl::Log::Sink{}};
};

}  // namespace kl::test
