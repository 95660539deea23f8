#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kl {
class Log;
class SettingsStore;
}  // namespace kl

namespace Brivo::Kickline::Catalog {

/// The player's settings beside the profile: music and effects volume apart, vibration, and
/// the keys of both key sets. Kept in the settings store under keys of their own ("Settings_"
/// ...); an absent key reads as its default, so a fresh store plays with the usual keys, full
/// volume and vibration on. The mute control of the main menu stays above both volumes.
class GameSettings {
public:
    /// The commands of the first key set (side 1) and of the second (side 2, whose one shot
    /// keeps the character's shot type).
    enum class Key1 { Left, Right, Jump, ShotLow, ShotHigh, Count };
    enum class Key2 { Left, Right, Jump, Shot, Count };
    using Keys1 = std::array<std::int32_t, static_cast<std::size_t>(Key1::Count)>;
    using Keys2 = std::array<std::int32_t, static_cast<std::size_t>(Key2::Count)>;

    static constexpr std::int32_t kFullVolume = 10;
    /// SDL keycodes: arrows, B, M, N and Q, W, C, V.
    static const Keys1 kDefaultKeys1;
    static const Keys2 kDefaultKeys2;

    /// 0 silent to `kFullVolume`.
    std::int32_t MusicVolume = kFullVolume;
    std::int32_t EffectsVolume = kFullVolume;
    bool Vibration = true;
    /// After a goal, the seconds before it again, slowed (GoalReplay).
    bool GoalReplays = true;
    Keys1 KeySet1 = kDefaultKeys1;
    Keys2 KeySet2 = kDefaultKeys2;

    kl::SettingsStore* m_Store = nullptr;
    /// Where a setting that cannot be used is reported; may be null.
    kl::Log* m_Log = nullptr;

    /// Reads every setting. One that cannot be used (a text, a volume outside 0 to 10, a
    /// vibration or goal replays other than 0 or 1, a number that is no key) is its default, with
    /// one line naming key and value; a key of 0 is the usual one without a line. A key given to
    /// two commands puts both sets back to the usual keys, with one line.
    void Load();
    /// Writes every setting and asks the store to write itself to the device (at the end of the
    /// frame).
    void Save();
    /// Back to full volume, vibration and goal replays on and the usual keys (not saved).
    void RestoreDefaults();

    float MusicLevel() const { return static_cast<float>(MusicVolume) / kFullVolume; }
    float EffectsLevel() const { return static_cast<float>(EffectsVolume) / kFullVolume; }
    std::int32_t Key(Key1 k) const { return KeySet1[static_cast<std::size_t>(k)]; }
    std::int32_t Key(Key2 k) const { return KeySet2[static_cast<std::size_t>(k)]; }
    /// Puts `key` on a command; a command of either set that had it takes the one it gives up,
    /// so no key ever steers two things.
    void Bind(Key1 command, std::int32_t key);
    void Bind(Key2 command, std::int32_t key);

private:
    void BindSlot(std::int32_t& slot, std::int32_t key);
    template <class Keys>
    void LoadKeys(const char* prefix, Keys& keys, const Keys& defaults);
    void Report(const std::string& line) const;
};

}  // namespace Brivo::Kickline::Catalog
