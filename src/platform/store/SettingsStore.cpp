#include "platform/store/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/UtcStamp.h"

namespace kl {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Values = std::map<std::string, SettingsStore::Value>;

void LogLine(Log* log, const std::string& line) {
    if (log) log->Write(line);
}

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_Fd(fd) {}
    ~Descriptor() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_Fd; }

private:
    int m_Fd;
};

// What an entry that is not a regular file is, for the log; null for a regular file.
const char* KindOf(mode_t mode) {
    if (S_ISREG(mode)) return nullptr;
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something else";
}

std::string NotRegular(const char* kind) {
    return std::string(kind) + ", not a regular file";
}

struct Bytes {
    std::optional<std::string> text;
    std::string reason;         // why there is no text
    bool leaveInPlace = false;  // a FIFO, socket or device: nothing in it to keep aside
};

// The whole file, or why not. Opened without blocking (a FIFO would hold the start until
// something wrote to it) and read only when the opened file is a regular one. Stops past the
// size cap so a huge file cannot exhaust memory.
Bytes ReadAll(const fs::path& path) {
    Bytes r;
    struct stat st {};
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        const int error = errno;
        // A socket cannot be opened at all; looking at it only names it in the message.
        if (error == ENXIO && ::stat(path.c_str(), &st) == 0 && KindOf(st.st_mode) &&
            !S_ISDIR(st.st_mode)) {
            r.reason = NotRegular(KindOf(st.st_mode));
            r.leaveInPlace = true;
            return r;
        }
        r.reason = std::strerror(error);
        return r;
    }
    if (::fstat(file.Get(), &st) != 0) {
        r.reason = std::strerror(errno);
        return r;
    }
    if (const char* kind = KindOf(st.st_mode)) {
        r.reason = NotRegular(kind);
        r.leaveInPlace = !S_ISDIR(st.st_mode);
        return r;
    }
    std::string bytes;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            r.reason = std::strerror(errno);
            return r;
        }
        if (n == 0) break;
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
        if (bytes.size() > SettingsStore::kMaxFileBytes) {
            r.reason = "larger than " + std::to_string(SettingsStore::kMaxFileBytes) + " bytes";
            return r;
        }
    }
    r.text = std::move(bytes);
    return r;
}

bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Keeps an unusable file for the player or a bug report instead of overwriting it on next Save.
void SetAside(const fs::path& file, const std::string& reason, const std::string& then, Log* log) {
    const std::string base = file.string() + ".bad-" + UtcStamp();
    fs::path backup = base;
    for (int n = 1; Taken(backup); ++n)
        backup = base + "-" + std::to_string(n);
    const std::string head = "settings: " + file.string() + " cannot be used (" + reason + ")";
    if (std::rename(file.c_str(), backup.c_str()) != 0) {
        LogLine(log, head + " and cannot be moved aside to " + backup.string() + " (" +
                         std::strerror(errno) + "); left in place; " + then);
        return;
    }
    LogLine(log, head + "; moved aside to " + backup.string() + "; " + then);
}

// Makes the rename itself durable; some file systems cannot sync a directory, which is harmless.
void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes all of `text` to `fd`, retrying short writes.
bool WriteAllTo(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

constexpr const char* kTempInfix = ".tmp-";
constexpr const char* kPrevSuffix = ".prev";

}  // namespace

// Closing the descriptor releases the lock.
class SettingsStore::DirectoryLock {
public:
    explicit DirectoryLock(int fd) : m_Fd(fd) {}

private:
    Descriptor m_Fd;
};

SettingsStore::Reading SettingsStore::ParseText(const std::string& text) {
    Reading r;
    // A nested container is never a valid value; dropping it while parsing keeps deep or wide
    // junk from building a tree in memory, and its key is ignored like any wrongly typed one.
    bool topArray = false;
    std::string lastKey;
    std::string lastIgnored;
    const Json::parser_callback_t flatOnly = [&](int depth, Json::parse_event_t event,
                                                 Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1) {
            lastKey = parsed.is_string() ? parsed.get<std::string>() : std::string();
            return true;
        }
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (!opens || (depth == 0 && event == Json::parse_event_t::object_start)) return true;
        if (depth == 0) {
            topArray = true;
        } else if (depth == 1 && lastKey != lastIgnored) {
            lastIgnored = lastKey;
            r.ignored.push_back(Log::Quoted(lastKey) + " holds a list or an object, not a 32-bit " +
                                "integer or a string");
        }
        return false;
    };
    Json doc;
    try {
        doc = Json::parse(text, flatOnly);
    } catch (const Json::parse_error& e) {
        return Reading{{}, {}, "not valid JSON at byte " + std::to_string(e.byte)};
    } catch (const Json::exception&) {
        return Reading{{}, {}, "not valid JSON"};
    }
    if (topArray || !doc.is_object()) return Reading{{}, {}, "not a JSON object"};
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    for (const auto& [key, value] : doc.items()) {
        if (value.is_discarded()) continue;  // a nested value, already noted
        if (value.is_string()) {
            r.values[key] = value.get<std::string>();
            continue;
        }
        // Non-negative integers parse as unsigned; check them as such so huge ones cannot wrap.
        bool fits = false;
        if (value.is_number_unsigned()) {
            fits = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax);
        } else if (value.is_number_integer()) {
            const auto v = value.get<std::int64_t>();
            fits = v >= kMin && v <= kMax;
        }
        if (!fits) {
            std::string shown = value.dump(-1, ' ', false, Json::error_handler_t::replace);
            if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
            r.ignored.push_back(Log::Quoted(key) + " holds " + shown +
                                ", not a 32-bit integer or a string");
            continue;
        }
        r.values[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
    }
    return r;
}

SettingsStore::Reading SettingsStore::Read(const std::filesystem::path& file) {
    if (!Taken(file)) return {};
    Bytes bytes = ReadAll(file);
    if (!bytes.text) return Reading{{}, {}, bytes.reason, bytes.leaveInPlace};
    return ParseText(*bytes.text);
}

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(std::filesystem::path dataDir, Log* log)
    : m_File(dataDir / "settings.json"), m_Log(log) {
    Load();
}

SettingsStore::~SettingsStore() {
    if (!m_Pending && !m_Unsaved) return;
    // The last chance to keep the progress; a destructor must not throw for it.
    try {
        Write();
    } catch (...) {
    }
}

std::int32_t SettingsStore::GetInt(const std::string& key, std::int32_t fallback) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return fallback;
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return fallback;
}
void SettingsStore::SetInt(const std::string& key, std::int32_t value) {
    m_Values[key] = value;
}
std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}
void SettingsStore::SetString(const std::string& key, std::string value) {
    m_Values[key] = std::move(value);
}
bool SettingsStore::HasKey(const std::string& key) const {
    return m_Values.count(key) > 0;
}
void SettingsStore::DeleteKey(const std::string& key) {
    m_Values.erase(key);
}
void SettingsStore::DeleteAll() {
    m_Values.clear();
}

void SettingsStore::RequestSave() {
    ++m_SaveCount;
    m_Pending = true;
}

bool SettingsStore::Flush() {
    if (!m_Pending) return !m_Unsaved;
    return Write();
}

bool SettingsStore::Save() {
    ++m_SaveCount;
    return Write();
}

void SettingsStore::Step() const {
    if (m_StepHook) m_StepHook();
}

bool SettingsStore::Write() {
    m_Pending = false;
    // Said once when the lock was refused; every refused save saying it again buried the log.
    if (m_ReadOnly) {
        m_Unsaved = true;
        return false;
    }
    const std::string problem = m_File.empty() ? std::string() : WriteFile();
    if (problem.empty()) {
        ++m_WriteCount;
        if (m_Unsaved) LogLine(m_Log, "settings: saved " + m_File.string() + " again");
        m_Unsaved = false;
        return true;
    }
    // Once until a write succeeds: a full disk must not add a line for every press.
    if (!m_Unsaved) LogLine(m_Log, "settings: cannot save " + m_File.string() + ": " + problem);
    m_Unsaved = true;
    return false;
}

std::string SettingsStore::WriteFile() {
    const fs::path dir = m_File.parent_path();
    if (!dir.empty()) {
        std::error_code ec;
        const bool created = fs::create_directories(dir, ec);
        if (ec) return "cannot create " + dir.string() + " (" + ec.message() + ")";
        // A new directory's own entry must be durable too.
        if (created) SyncDirectory(dir.parent_path());
    }

    Json doc = Json::object();
    for (const auto& [key, value] : m_Values) {
        std::visit([&doc, &name = key](const auto& v) { doc[name] = v; }, value);
    }
    // Invalid UTF-8 in a key or value becomes U+FFFD rather than making every later save fail.
    std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // A file just under the cap loads, so it must save: compact, what loaded is no longer than
    // the file it came from.
    if (text.size() > kMaxFileBytes)
        text = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Load would set such a file aside, so refuse it now while the old file is still good.
    if (text.size() > kMaxFileBytes)
        return "it would be larger than " + std::to_string(kMaxFileBytes) + " bytes";

    // A name of this save's own, created exclusively: two writers never share a temporary
    // file, and a link planted at a predictable name is never followed.
    std::string tmpName = m_File.string() + kTempInfix + "XXXXXX";
    const int fd = ::mkstemp(tmpName.data());
    if (fd < 0) {
        return "cannot create a temporary file next to it (" + std::string(std::strerror(errno)) +
               ")";
    }
    ::fchmod(fd, 0644);
    bool written = WriteAllTo(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    // Closing can report a deferred write error, so its result counts too.
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        std::remove(tmpName.c_str());
        return "cannot write " + tmpName + " (" + std::strerror(error) + ")";
    }
    Step();
    // The file being replaced becomes the previous generation, linked to a name of this save's
    // own and renamed over the old one, so there is a previous generation at every moment (best
    // effort: a file system without hard links keeps the older one).
    std::error_code ec;
    if (fs::symlink_status(m_File, ec).type() == fs::file_type::regular) {
        const std::string prevTmp = tmpName + kPrevSuffix;
        const fs::path prev = m_File.string() + kPrevSuffix;
        if (::link(m_File.c_str(), prevTmp.c_str()) == 0) {
            Step();
            if (std::rename(prevTmp.c_str(), prev.c_str()) == 0) Step();
            // Gone after a rename, except where `.prev` was already this very file (another
            // writer's save got there first): rename then leaves both names.
            ::unlink(prevTmp.c_str());
        }
    }
    if (std::rename(tmpName.c_str(), m_File.c_str()) != 0) {
        error = errno;
        std::remove(tmpName.c_str());
        return "cannot replace it with " + tmpName + " (" + std::strerror(error) + ")";
    }
    Step();
    SyncDirectory(dir);
    return {};
}

void SettingsStore::Load() {
    if (m_File.empty()) return;
    m_Values.clear();
    m_Pending = false;
    m_Unsaved = false;
    Reading reading = Read(m_File);
    if (!reading.unusable.empty()) {
        const fs::path prev = m_File.string() + kPrevSuffix;
        Reading previous = Read(prev);
        const bool usePrevious = Taken(prev) && previous.unusable.empty();
        const std::string then = usePrevious ? "starting from the previous save " + prev.string()
                                             : std::string("starting empty");
        if (reading.leaveInPlace)
            LogLine(m_Log, "settings: " + m_File.string() + " cannot be used (" + reading.unusable +
                               "); left in place for the next save to replace; " + then);
        else
            SetAside(m_File, reading.unusable, then, m_Log);
        if (!usePrevious) return;
        reading = std::move(previous);
    }
    for (const auto& line : reading.ignored)
        LogLine(m_Log, "settings: " + m_File.string() + ": " + line + "; ignored");
    m_Values = std::move(reading.values);
}

bool SettingsStore::TakeDirectoryLock() {
    if (m_File.empty() || m_Lock) return true;
    if (m_ReadOnly) return false;
    const fs::path dir = m_File.parent_path().empty() ? fs::path(".") : m_File.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path lockFile = dir / "settings.lock";
    const auto refuse = [this](std::string reason) {
        m_ReadOnly = true;
        m_ReadOnlyReason = std::move(reason);
        LogLine(m_Log, "settings: " + m_ReadOnlyReason + "; this copy will not save its progress");
        return false;
    };
    const auto cannot = [&](const std::string& why) {
        return refuse("cannot lock " + lockFile.string() + " (" + why + ")");
    };
    // The directory's own file, never one a link points to; without blocking on a FIFO.
    const int fd = ::open(lockFile.c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP) return cannot(NotRegular("a symbolic link"));
        if (error == EISDIR) return cannot(NotRegular("a directory"));
        return cannot(std::strerror(error));
    }
    auto lock = std::make_unique<DirectoryLock>(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return cannot(std::strerror(errno));
    if (const char* kind = KindOf(st.st_mode)) return cannot(NotRegular(kind));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK)
            return refuse(dir.string() + " is in use by another running copy of the game");
        // No locks here (ENOLCK, EOPNOTSUPP, EINVAL): two copies could not tell each other apart.
        return cannot(std::strerror(error));
    }
    m_Lock = std::move(lock);
    // Only the lock holder may remove them: another copy's save could be in flight.
    const std::string prefix = m_File.filename().string() + kTempInfix;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 || name == m_File.filename().string() + ".tmp")
            fs::remove(entry.path(), ec);
    }
    return true;
}

}  // namespace kl
