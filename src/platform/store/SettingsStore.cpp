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

namespace kl {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Values = std::map<std::string, SettingsStore::Value>;

void CloseFile(std::FILE* file) {
    std::fclose(file);
}
using FileHandle = std::unique_ptr<std::FILE, decltype(&CloseFile)>;

void Write(Log* log, const std::string& line) {
    if (log) log->Write(line);
}

// The whole file, or nothing with `reason` set. Stops past the size cap so a huge file cannot
// exhaust memory.
std::optional<std::string> ReadAll(const fs::path& path, std::string& reason) {
    const FileHandle file(std::fopen(path.c_str(), "rb"), &CloseFile);
    if (!file) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get());
        bytes.append(buffer.data(), n);
        if (bytes.size() > SettingsStore::kMaxFileBytes) {
            reason = "larger than " + std::to_string(SettingsStore::kMaxFileBytes) + " bytes";
            return std::nullopt;
        }
        if (n < buffer.size()) break;
    }
    if (std::ferror(file.get())) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    const std::size_t n = std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text.data(), n);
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
        Write(log, head + " and cannot be moved aside to " + backup.string() + " (" +
                       std::strerror(errno) + "); left in place; " + then);
        return;
    }
    Write(log, head + "; moved aside to " + backup.string() + "; " + then);
}

// Makes the rename itself durable; some file systems cannot sync a directory, which is harmless.
void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string Quoted(const std::string& key) {
    // As JSON, so a key holding a line break still logs on one line.
    return Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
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

}  // namespace

class SettingsStore::DirectoryLock {
public:
    explicit DirectoryLock(int fd) : m_Fd(fd) {}
    ~DirectoryLock() { ::close(m_Fd); }  // closing releases the lock
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int m_Fd;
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
            r.ignored.push_back(Quoted(lastKey) + " holds a list or an object, not a 32-bit " +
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
            r.ignored.push_back(Quoted(key) + " holds " + shown +
                                ", not a 32-bit integer or a string");
            continue;
        }
        r.values[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
    }
    return r;
}

SettingsStore::Reading SettingsStore::Read(const std::filesystem::path& file) {
    if (!Taken(file)) return {};
    std::string reason;
    const auto bytes = ReadAll(file, reason);
    if (!bytes) return Reading{{}, {}, reason};
    return ParseText(*bytes);
}

SettingsStore::SettingsStore(std::filesystem::path dataDir, Log* log)
    : m_File(dataDir / "settings.json"), m_Log(log) {
    Load();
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

bool SettingsStore::Save() {
    ++m_SaveCount;
    if (m_File.empty()) return true;

    const auto fail = [this](const std::string& what) {
        Write(m_Log, "settings: cannot save " + m_File.string() + ": " + what);
        return false;
    };
    if (m_ReadOnly) return fail("another running copy of the game holds its data directory");
    const fs::path dir = m_File.parent_path();
    if (!dir.empty()) {
        std::error_code ec;
        const bool created = fs::create_directories(dir, ec);
        if (ec) return fail("cannot create " + dir.string() + " (" + ec.message() + ")");
        // A new directory's own entry must be durable too.
        if (created) SyncDirectory(dir.parent_path());
    }

    Json doc = Json::object();
    for (const auto& [key, value] : m_Values) {
        std::visit([&doc, &name = key](const auto& v) { doc[name] = v; }, value);
    }
    // Invalid UTF-8 in a key or value becomes U+FFFD rather than making every later save fail.
    const std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // Load would set such a file aside, so refuse it now while the old file is still good.
    if (text.size() > kMaxFileBytes) {
        return fail("it would be larger than " + std::to_string(kMaxFileBytes) + " bytes");
    }

    // A name of this save's own, created exclusively: two writers never share a temporary
    // file, and a link planted at a predictable name is never followed.
    std::string tmpName = m_File.string() + kTempInfix + "XXXXXX";
    const int fd = ::mkstemp(tmpName.data());
    if (fd < 0) {
        return fail("cannot create a temporary file next to it (" +
                    std::string(std::strerror(errno)) + ")");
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
        return fail("cannot write " + tmpName + " (" + std::strerror(error) + ")");
    }
    // The file being replaced becomes the previous generation (best effort: a file system
    // without hard links just keeps no previous generation).
    const fs::path prev = m_File.string() + ".prev";
    std::error_code ec;
    if (fs::symlink_status(m_File, ec).type() == fs::file_type::regular) {
        ::unlink(prev.c_str());
        ::link(m_File.c_str(), prev.c_str());
    }
    if (std::rename(tmpName.c_str(), m_File.c_str()) != 0) {
        error = errno;
        std::remove(tmpName.c_str());
        return fail("cannot replace it with " + tmpName + " (" + std::strerror(error) + ")");
    }
    SyncDirectory(dir);
    return true;
}

void SettingsStore::Load() {
    if (m_File.empty()) return;
    m_Values.clear();
    Reading reading = Read(m_File);
    if (!reading.unusable.empty()) {
        const fs::path prev = m_File.string() + ".prev";
        Reading previous = Read(prev);
        const bool usePrevious = Taken(prev) && previous.unusable.empty();
        SetAside(m_File, reading.unusable,
                 usePrevious ? "starting from the previous save " + prev.string()
                             : std::string("starting empty"),
                 m_Log);
        if (!usePrevious) return;
        reading = std::move(previous);
    }
    for (const auto& line : reading.ignored)
        Write(m_Log, "settings: " + m_File.string() + ": " + line + "; ignored");
    m_Values = std::move(reading.values);
}

bool SettingsStore::TakeDirectoryLock() {
    if (m_File.empty() || m_Lock) return true;
    const fs::path dir = m_File.parent_path().empty() ? fs::path(".") : m_File.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path lockFile = dir / "settings.lock";
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        // Without a lock file the store still works; saving reports its own errors.
        Write(m_Log, "settings: cannot lock " + lockFile.string() + " (" + std::strerror(errno) +
                         "); going on without the lock");
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        m_ReadOnly = true;
        Write(m_Log, "settings: " + dir.string() +
                         " is in use by another running copy of the game; this copy will not "
                         "save its progress");
        return false;
    }
    m_Lock = std::make_shared<DirectoryLock>(fd);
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
