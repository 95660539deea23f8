#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kl {

class Log;

/// Key-value settings of the player: 32-bit integers and strings by key, kept as one JSON object
/// in `settings.json` inside the data directory. With no directory the store lives in memory only.
///
/// Saving. Values change in memory. `RequestSave` asks for them to be written; the engine writes
/// once at the end of the frame and at once before a scene switch, on going to the background and
/// before quitting (`Flush`), and the destructor writes what is still asked. The game asks as often
/// as its rules say; the file is written at most once a frame. `Save` writes at once and says
/// whether it could (tools, tests, a start-up record that needs the answer). A failed write keeps
/// the values in memory and is tried again at the next request and at destruction, never each
/// frame; it is logged once until a write succeeds again.
///
/// A write is atomic: a temporary file of its own name created exclusively, flush, fsync; the
/// file it replaces is linked to a name derived from that one and renamed over
/// `settings.json.prev`; the new file is renamed over `settings.json`; the directory is synced. A
/// kill at any point leaves a whole `settings.json`, and a `settings.json.prev` once there was
/// one. The text is indented, or compact when indented it would pass `kMaxFileBytes`: a file that
/// loads spells each value in at least as many bytes as the compact form, so what loaded can be
/// written back.
///
/// Reading. A missing file reads as empty. A key whose value is neither a 32-bit integer nor a
/// string is ignored with one log line; the other keys load. A file that cannot be used at all
/// (not JSON, not an object, too large, no permission, a directory) is moved aside as
/// `settings.json.bad-<UTC time>` with one log line, and the store starts from
/// `settings.json.prev` when that one is good, else empty. The file is opened without blocking and
/// only a regular file is read: a FIFO, socket or device in its place is left there, with the same
/// one line, as it holds nothing to keep and the next save's rename replaces it (a directory must
/// move, as a rename cannot replace it).
///
/// The directory lock. A copy that cannot hold `settings.lock` never saves: another copy holds it,
/// or it cannot be locked (a directory, link or FIFO in its place, a file system without locks).
/// Two copies saving one profile undo each other's progress. It says so once, when it tries the
/// lock; refused saves add nothing to the log. It never takes over when the other copy quits: the
/// profile it holds is older than the one that copy left, and writing it would undo that copy's
/// progress.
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
        /// Unusable and not to be moved aside: a FIFO, socket or device.
        bool leaveInPlace = false;
    };
    /// Reads `file` as `Load` does, without changing anything on disk.
    static Reading Read(const std::filesystem::path& file);
    static Reading ParseText(const std::string& text);

    /// A settings file larger than this is treated as corrupt rather than read into memory.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{4} << 20;

    /// Memory-only store (tests, tools).
    SettingsStore();
    /// Store backed by `<dataDir>/settings.json`; reads it at once. `log` may be null.
    SettingsStore(std::filesystem::path dataDir, Log* log);
    /// Writes a save still asked for, or one whose write failed.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// An absent key (or a key holding a string) reads as `fallback`.
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    void SetInt(const std::string& key, std::int32_t value);
    /// An absent key (or a key holding an integer) reads as `fallback`.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Asks for the values to be written by the next `Flush`. Counts in `SaveCount`.
    void RequestSave();
    /// Writes the file when a save was asked for since the last write. True when every save
    /// asked for is on disk (or there was none).
    bool Flush();
    /// Writes the file now, creating the directory if needed. Returns false (and logs the reason
    /// unless the last write failed too) when it cannot be written; the values stay in memory and
    /// the old file stays whole. A memory-only store returns true. Counts in `SaveCount`.
    bool Save();
    /// A save was asked for and not yet written.
    bool SavePending() const { return m_Pending; }
    /// Re-reads the file, replacing what is in memory and dropping a save asked for (a
    /// memory-only store keeps its values).
    void Load();

    /// Holds `settings.lock` in the data directory for the life of the store, so two running
    /// copies of the game never write one profile. Returns false when it cannot (see the class
    /// comment): this store then keeps its values in memory and never saves. On success it removes
    /// temporary files left by a save that was killed.
    bool TakeDirectoryLock();
    bool ReadOnly() const { return m_ReadOnly; }
    /// Why this copy does not save: names the directory or the lock file; empty when it may.
    const std::string& ReadOnlyReason() const { return m_ReadOnlyReason; }

    const std::map<std::string, Value>& Values() const { return m_Values; }
    const std::filesystem::path& FilePath() const { return m_File; }
    /// Saves asked for: `RequestSave` and `Save` calls.
    int SaveCount() const { return m_SaveCount; }
    /// Writes made: files written, or for a memory-only store the writes it stands in for.
    int WriteCount() const { return m_WriteCount; }

    /// Called after each change a write makes on disk, before the next one (tests stop a write
    /// there as a kill would).
    void SetStepHook(std::function<void()> hook) { m_StepHook = std::move(hook); }

private:
    class DirectoryLock;

    bool Write();
    /// Writes the file; the reason when it could not.
    std::string WriteFile();
    void Step() const;

    std::filesystem::path m_File;
    std::unique_ptr<DirectoryLock> m_Lock;
    bool m_ReadOnly = false;
    std::string m_ReadOnlyReason;
    Log* m_Log = nullptr;
    std::map<std::string, Value> m_Values;
    bool m_Pending = false;  // a save asked for and not yet tried
    bool m_Unsaved = false;  // the last write failed
    int m_SaveCount = 0;
    int m_WriteCount = 0;
    std::function<void()> m_StepHook;
};

}  // namespace kl
