#include "platform/store/SettingsStore.h"

#include <fcntl.h>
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

// A flat object of int32 and string values, or nothing with `reason` set.
std::optional<Values> Parse(const std::string& text, std::string& reason) {
    // Nested containers are never valid here; dropping them while parsing keeps deep or wide junk
    // from building a tree in memory.
    bool nested = false;
    bool topArray = false;
    const Json::parser_callback_t flatOnly = [&](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (!opens || (depth == 0 && event == Json::parse_event_t::object_start)) return true;
        if (depth == 0) {
            topArray = true;
        } else {
            nested = true;
        }
        return false;
    };
    Json doc;
    try {
        doc = Json::parse(text, flatOnly);
    } catch (const Json::parse_error& e) {
        reason = "not valid JSON at byte " + std::to_string(e.byte);
        return std::nullopt;
    } catch (const Json::exception&) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    if (topArray || !doc.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    if (nested) {
        reason = "holds a nested value";
        return std::nullopt;
    }
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    Values values;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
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
            // Quoted as JSON so a key holding a line break still logs on one line.
            reason = "value of " + Json(key).dump(-1, ' ', false, Json::error_handler_t::replace) +
                     " is not a 32-bit integer or a string";
            return std::nullopt;
        }
        values[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
    }
    return values;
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
void SetAside(const fs::path& file, const std::string& reason, Log* log) {
    const std::string base = file.string() + ".bad-" + UtcStamp();
    fs::path backup = base;
    for (int n = 1; Taken(backup); ++n)
        backup = base + "-" + std::to_string(n);
    const std::string head = "settings: " + file.string() + " cannot be used (" + reason + ")";
    if (std::rename(file.c_str(), backup.c_str()) != 0) {
        Write(log, head + " and cannot be moved aside to " + backup.string() + " (" +
                       std::strerror(errno) + "); left in place; starting empty");
        return;
    }
    Write(log, head + "; moved aside to " + backup.string() + "; starting empty");
}

// Makes the rename itself durable; some file systems cannot sync a directory, which is harmless.
void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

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
    const fs::path dir = m_File.parent_path();
    if (!dir.empty()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) return fail("cannot create " + dir.string() + " (" + ec.message() + ")");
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

    const fs::path tmp = m_File.string() + ".tmp";
    FileHandle file(std::fopen(tmp.c_str(), "wb"), &CloseFile);
    if (!file) return fail("cannot open " + tmp.string() + " (" + std::strerror(errno) + ")");
    bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                   std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
    int error = errno;
    // Closing can report a deferred write error, so its result counts too.
    if (std::fclose(file.release()) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        std::remove(tmp.c_str());
        return fail("cannot write " + tmp.string() + " (" + std::strerror(error) + ")");
    }
    if (std::rename(tmp.c_str(), m_File.c_str()) != 0) {
        error = errno;
        std::remove(tmp.c_str());
        return fail("cannot replace it with " + tmp.string() + " (" + std::strerror(error) + ")");
    }
    SyncDirectory(dir);
    return true;
}

void SettingsStore::Load() {
    if (m_File.empty()) return;
    m_Values.clear();
    if (!Taken(m_File)) return;
    std::string reason;
    if (const auto bytes = ReadAll(m_File, reason)) {
        if (auto values = Parse(*bytes, reason)) {
            m_Values = std::move(*values);
            return;
        }
    }
    SetAside(m_File, reason, m_Log);
}

}  // namespace kl
