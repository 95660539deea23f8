/*
 * Makes a uniquely named folder for a test and removes it again when the object dies. The
 * constructor builds a name from the label or the running test, passes it through Safe and lets
 * mkdtemp create the folder; the destructor asks Keep whether to leave it.
 */
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace kl::test {
namespace {

/// The running test's name, as a file name can hold it ("Suite.Name", parameters included).
std::string RunningTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "test";
    return std::string(info->test_suite_name()) + "." + info->name();
}

// A slash would add a folder level, so "a/b c" becomes "a_b_c".
std::string Safe(const std::string& label) {
    constexpr std::size_t kLongest = 80;  // a path stays far below any limit
    std::string safe;
    for (const char c : label.substr(0, kLongest))
        safe += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
    return safe;
}

}  // namespace

TempDir::TempDir(const std::string& label) {
    // Not const: mkdtemp writes the final name over the six X's in place.
    std::string pattern = (std::filesystem::temp_directory_path() /
                           ("kickline-" + Safe(label.empty() ? RunningTest() : label) + "-" +
                            std::to_string(::getpid()) + "-XXXXXX"))
                              .string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder " + pattern + ": " +
                                 std::strerror(errno));
    m_Path = pattern;
}

TempDir::~TempDir() {
    if (Keep()) {
        std::cerr << "kept " << m_Path.string() << " (KL_KEEP_TEMP)\n";
        return;
    }
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

bool TempDir::Keep() {
    const char* keep = std::getenv("KL_KEEP_TEMP");
    return keep && *keep && std::string(keep) != "0";
}

}  // namespace kl::test
