#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace kl {

class Log;

/// Key-value settings of the player: 32-bit integers and strings by key, kept as one JSON object
/// in `settings.json` inside the data directory. Values change in memory; `Save` writes the file
/// atomically (temporary file, flush, fsync, rename), so a crash never leaves a half-written
/// profile. A missing file reads as empty; an unreadable one (corrupt, wrongly typed, too large,
/// no permission) is moved aside as `settings.json.bad-<UTC time>`, logged once, and the store
/// starts empty. With no directory the store lives in memory only.
class SettingsStore {
public:
    using Value = std::variant<std::int32_t, std::string>;

    /// A settings file larger than this is treated as corrupt rather than read into memory.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{4} << 20;

    /// Memory-only store (tests, tools).
    SettingsStore() = default;
    /// Store backed by `<dataDir>/settings.json`; reads it at once. `log` may be null.
    SettingsStore(std::filesystem::path dataDir, Log* log);

    /// An absent key (or a key holding a string) reads as `fallback`.
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    void SetInt(const std::string& key, std::int32_t value);
    /// An absent key (or a key holding an integer) reads as `fallback`.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the file, creating the directory if needed. Returns false (and logs the reason)
    /// when it cannot be written; the values stay in memory and the old file stays whole. A
    /// memory-only store returns true. Every call counts in `SaveCount`.
    bool Save();
    /// Re-reads the file, replacing what is in memory (a memory-only store keeps its values).
    void Load();

    const std::map<std::string, Value>& Values() const { return m_Values; }
    const std::filesystem::path& FilePath() const { return m_File; }
    int SaveCount() const { return m_SaveCount; }

private:
    std::filesystem::path m_File;
    Log* m_Log = nullptr;
    std::map<std::string, Value> m_Values;
    int m_SaveCount = 0;
};

}  // namespace kl
