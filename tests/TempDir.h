#pragma once

#include <filesystem>
#include <string>

namespace kl::test {

/// A folder of its own for a test, under the system's temporary folder. Its name carries the
/// label (by default the running test's name) and the process id, and `mkdtemp` makes it
/// unique, so no two tests, and no two test programs running at once (the GCC and the Clang
/// build's), ever share one. It goes with everything in it at the end of its scope, unless
/// KL_KEEP_TEMP is set (to anything but "0"): then it stays for a person to look at, and its
/// path is written to standard error.
class TempDir {
public:
    /// Throws std::runtime_error when the folder cannot be made.
    explicit TempDir(const std::string& label = {});
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return m_Path / name;
    }

    /// Whether KL_KEEP_TEMP asks for the folders to stay.
    static bool Keep();

private:
    std::filesystem::path m_Path;
};

}  // namespace kl::test
