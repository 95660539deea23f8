/*
 * Keeps recordings as files in one folder. Keep picks the next number for the current second,
 * hands the encoded bytes to WriteWhole, and calls Prune only after the write succeeded, so a
 * failed write never costs an older recording. The folder is the only record of what is kept: List
 * reads it afresh on each call, and both the numbering and the pruning work from that listing.
 */
#include "replay/RecordingShelf.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/UtcStamp.h"
#include "replay/MatchRecording.h"
#include "replay/RecordingWriter.h"

namespace Brivo::Kickline::Replay {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTempInfix = ".tmp-";

// A temporary file fails the extension test: match-X.klrec.tmp-41 has the extension .tmp-41, so
// List never offers a half-written file.
bool IsRecording(const fs::path& p) {
    const std::string name = p.filename().string();
    return name.rfind("match-", 0) == 0 && p.extension() == RecordingShelf::kExtension;
}

}  // namespace

RecordingShelf::RecordingShelf(std::filesystem::path folder, kl::Log* log)
    : m_Folder(std::move(folder)), m_Log(log) {}

std::vector<std::filesystem::path> RecordingShelf::List() const {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code overloads keep a missing folder from throwing; the loop then ends at once and
    // the list is empty.
    for (fs::directory_iterator it(m_Folder, ec), end; !ec && it != end; it.increment(ec))
        if (IsRecording(it->path()) && it->is_regular_file(ec)) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

bool RecordingShelf::WriteWhole(const fs::path& file, const std::string& bytes,
                                std::string& error) const {
    // Placed beside the target so that the rename stays within one file system and swaps the name
    // in one step.
    const fs::path temp = file.string() + kTempInfix + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // Interrupted before any byte was written, so the same range is tried again; a short write
        // just moves done forward.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    // Taken before close, which may overwrite errno.
    if (!ok) error = std::strerror(errno);
    ::close(fd);
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    // The rename itself is kept only once the folder is synced.
    const int dir = ::open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::filesystem::path RecordingShelf::Keep(const MatchRecording& recording) {
    std::error_code ec;
    fs::create_directories(m_Folder, ec);
    // Numbered on from the last one kept in the same second, never into a gap the pruning
    // left, so the names keep sorting oldest first.
    const std::string base = (m_Folder / ("match-" + kl::UtcStamp() + "-")).string();
    // With 001 and 003 kept in this second, last ends at 3 and the new file is 004; atoi stops at
    // the dot of the extension.
    int last = 0;
    for (const auto& kept : List()) {
        const std::string name = kept.string();
        if (name.rfind(base, 0) == 0) last = std::max(last, std::atoi(name.c_str() + base.size()));
    }
    std::array<char, 16> number{};
    std::snprintf(number.data(), number.size(), "%03d", last + 1);
    const fs::path file = base + number.data() + kExtension;
    std::string error;
    if (!WriteWhole(file, RecordingWriter::Write(recording), error)) {
        if (m_Log) m_Log->Write("Match recording not kept: " + file.string() + ": " + error);
        return {};
    }
    if (m_Log) m_Log->Write("Match recording kept: " + file.string());
    Prune();
    return file;
}

void RecordingShelf::Prune() const {
    std::error_code ec;
    const auto files = List();
    // Written as a sum because size() - kKept would wrap round with fewer than 20 files; with 23
    // files, indexes 0 to 2 go.
    for (std::size_t i = 0; i + kKept < files.size(); ++i)
        fs::remove(files[i], ec);
    // A temporary file left by a run that was stopped while writing one.
    for (fs::directory_iterator it(m_Folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().string().find(kTempInfix) != std::string::npos &&
            it->path().filename().string().rfind("match-", 0) == 0)
            fs::remove(it->path(), ec);
}

}  // namespace Brivo::Kickline::Replay
