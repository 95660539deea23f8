#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kl {
class Log;
}

namespace Brivo::Kickline::Replay {

struct MatchRecording;

/// The kept recordings: the last kKept matches in one folder of the data directory, one file
/// each, named by the UTC time they were kept so the names sort oldest first. A file is written
/// whole or not at all (a temporary file synced, then renamed into place); the oldest beyond
/// kKept go.
class RecordingShelf {
public:
    static constexpr std::size_t kKept = 20;
    static constexpr const char* kExtension = ".klrec";

    RecordingShelf(std::filesystem::path folder, kl::Log* log);

    /// Writes `recording`, then removes the oldest beyond kKept. Returns the file, or an empty
    /// path when it could not be written (logged; the match goes on).
    std::filesystem::path Keep(const MatchRecording& recording);
    /// The kept recordings, oldest first.
    std::vector<std::filesystem::path> List() const;

private:
    bool WriteWhole(const std::filesystem::path& file, const std::string& bytes,
                    std::string& error) const;
    void Prune() const;

    std::filesystem::path m_Folder;
    kl::Log* m_Log;
};

}  // namespace Brivo::Kickline::Replay
