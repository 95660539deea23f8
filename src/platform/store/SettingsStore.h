#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kl {

class Log;

/// Key-value settings of the player: 32-bit integers and strings by key, kept as one JSON object
/// in `settings.json` inside the data directory. Values change in memory; `Save` writes the file
/// atomically (a temporary file of its own name created exclusively, flush, fsync, rename, fsync
/// of the directory), so a crash or a second writer never leaves a half-written profile, and the
/// file it replaces stays as `settings.json.prev`. A missing file reads as empty. A key whose
/// value is neither a 32-bit integer nor a string is ignored with one log line; the other keys
/// load. A file that cannot be used at all (not JSON, not an object, too large, no permission)
/// is moved aside as `settings.json.bad-<UTC time>` with one log line, and the store starts from
/// `settings.json.prev` when that one is good, else empty. With no directory the store lives in
/// memory only.
class SettingsStore {
public:
    using Value = std::variant<std::int32_t, std::string>;

    /// What a settings file holds.
    struct Reading {
        std::map<std::string, Value> values;
        /// One line per ignored key: `"Coin" holds 1.5, not a 32-bit integer or a string`.
        std::vector<std::string> ignored;
        /// Why the whole file cannot be used; empty when it can (or is missing).
        std::string unusable;
    };
    /// Reads `file` as `Load` does, without changing anything on disk.
    static Reading Read(const std::filesystem::path& file);
    static Reading ParseText(const std::string& text);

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

    /// Holds `settings.lock` in the data directory for the life of the store, so two running
    /// copies of the game never write one profile. Returns false when another process (or
    /// store) holds it: this store then keeps its values in memory and never saves. On success
    /// it removes temporary files left by a save that was killed.
    bool TakeDirectoryLock();
    bool ReadOnly() const { return m_ReadOnly; }

    const std::map<std::string, Value>& Values() const { return m_Values; }
    const std::filesystem::path& FilePath() const { return m_File; }
    int SaveCount() const { return m_SaveCount; }

private:
    class DirectoryLock;

    std::filesystem::path m_File;
    std::shared_ptr<DirectoryLock> m_Lock;
    bool m_ReadOnly = false;
    Log* m_Log = nullptr;
    std::map<std::string, Value> m_Values;
    int m_SaveCount = 0;
};

}  // namespace kl
