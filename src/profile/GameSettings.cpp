/*
 * Keeps volumes, switches and two sets of key bindings in step with the settings store. Load
 * checks each value alone and falls back to its default, then compares the keys of both sets with
 * each other, since a clash shows only once all are read. Bind keeps keys distinct by swapping, so
 * what Save writes after it passes that comparison if the keys were distinct before.
 */
#include "profile/GameSettings.h"

#include <SDL_keyboard.h>
#include <SDL_keycode.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "profile/StoredNumber.h"

namespace Brivo::Kickline::Catalog {
namespace {

constexpr const char* kMusic = "Settings_MusicVolume";
constexpr const char* kEffects = "Settings_EffectsVolume";
constexpr const char* kVibration = "Settings_Vibration";
constexpr const char* kGoalReplays = "Settings_GoalReplays";
constexpr const char* kKeys1 = "Settings_Keys1_";
constexpr const char* kKeys2 = "Settings_Keys2_";

// SDL names every key a keyboard can send; a number it has no name for is no key at all.
bool IsKey(std::int32_t key) {
    const char* name = SDL_GetKeyName(key);
    return name && *name;
}

// The index in the stored name is the command's position in its enum, so "Settings_Keys1_2" is
// Jump of the first set; reordering Key1 or Key2 would give stored keys to other commands.
template <class Keys>
void SaveKeys(kl::SettingsStore& s, const char* prefix, const Keys& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        s.SetInt(prefix + std::to_string(i), keys[i]);
}

}  // namespace

// In the order of Key1, so M is the low shot and N the high one.
const GameSettings::Keys1 GameSettings::kDefaultKeys1{SDLK_LEFT, SDLK_RIGHT, SDLK_b, SDLK_m,
                                                      SDLK_n};
const GameSettings::Keys2 GameSettings::kDefaultKeys2{SDLK_q, SDLK_w, SDLK_c, SDLK_v};

void GameSettings::Load() {
    if (!m_Store) return;
    // Const because loading never corrects the store: a bad value is reported at each load until
    // Save writes over it.
    const kl::SettingsStore& s = *m_Store;
    const auto read = [&](const std::string& key, StoredNumber::Range range,
                          std::int32_t fallback) {
        const StoredNumber n = StoredNumber::Read(s, key, range, fallback);
        if (n.Bad()) Report(n.problem + "; using " + std::to_string(fallback));
        return n.value;
    };
    MusicVolume = read(kMusic, {0, kFullVolume}, kFullVolume);
    EffectsVolume = read(kEffects, {0, kFullVolume}, kFullVolume);
    Vibration = read(kVibration, {0, 1}, 1) == 1;
    GoalReplays = read(kGoalReplays, {0, 1}, 1) == 1;
    LoadKeys(kKeys1, KeySet1, kDefaultKeys1);
    LoadKeys(kKeys2, KeySet2, kDefaultKeys2);

    // One key steers one command (see Bind): a file that gives two commands the same key
    // cannot be sorted out command by command, so both sets go back to the usual keys.
    std::vector<std::pair<std::string, std::int32_t>> bound;
    // Both sets go into one list, each key with its stored name, so that a clash between the sets
    // is found like one within a set.
    for (std::size_t i = 0; i < KeySet1.size(); ++i)
        bound.emplace_back(kKeys1 + std::to_string(i), KeySet1[i]);
    for (std::size_t i = 0; i < KeySet2.size(); ++i)
        bound.emplace_back(kKeys2 + std::to_string(i), KeySet2[i]);
    // Compares each key with those before it. If Jump of the first set is stored as Q (113) and
    // the second set has nothing stored, its Left falls back to Q as well, and "Settings_Keys2_0"
    // is reported as the key of "Settings_Keys1_2" too.
    for (std::size_t i = 1; i < bound.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (bound[i].second == bound[j].second) {
                Report(bound[i].first + " = " + std::to_string(bound[i].second) + ": the key of " +
                       bound[j].first + " too; using the usual keys");
                KeySet1 = kDefaultKeys1;
                KeySet2 = kDefaultKeys2;
                // One clash settles it: both sets now hold the usual keys, which all differ, so
                // there is nothing left to compare.
                return;
            }
}

template <class Keys>
void GameSettings::LoadKeys(const char* prefix, Keys& keys, const Keys& defaults) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string key = prefix + std::to_string(i);
        const StoredNumber n = StoredNumber::Read(*m_Store, key, {}, defaults[i]);
        // 0 stands for no choice: the usual key, said nowhere.
        keys[i] = n.value == 0 ? defaults[i] : n.value;
        // The two tests exclude each other, so a key gets at most one line.
        if (n.Bad()) {
            Report(n.problem + "; using " + std::to_string(defaults[i]));
        } else if (!IsKey(keys[i])) {
            Report(key + " = " + std::to_string(keys[i]) + ": not a key; using " +
                   std::to_string(defaults[i]));
            keys[i] = defaults[i];
        }
    }
}

void GameSettings::Report(const std::string& line) const {
    if (m_Log) m_Log->Write("settings: " + line);
}

void GameSettings::Save() {
    if (!m_Store) return;
    kl::SettingsStore& s = *m_Store;
    s.SetInt(kMusic, MusicVolume);
    s.SetInt(kEffects, EffectsVolume);
    s.SetInt(kVibration, Vibration ? 1 : 0);
    s.SetInt(kGoalReplays, GoalReplays ? 1 : 0);
    SaveKeys(s, kKeys1, KeySet1);
    SaveKeys(s, kKeys2, KeySet2);
    s.RequestSave();
}

void GameSettings::RestoreDefaults() {
    MusicVolume = kFullVolume;
    EffectsVolume = kFullVolume;
    Vibration = true;
    GoalReplays = true;
    KeySet1 = kDefaultKeys1;
    KeySet2 = kDefaultKeys2;
}

// The command must not be Count: the index is not checked.
void GameSettings::Bind(Key1 command, std::int32_t key) {
    BindSlot(KeySet1[static_cast<std::size_t>(command)], key);
}

void GameSettings::Bind(Key2 command, std::int32_t key) {
    BindSlot(KeySet2[static_cast<std::size_t>(command)], key);
}

// With the usual keys, putting B on Jump of the second set gives C to Jump of the first. The slot
// lies in one of the two sets, so it is written last; written earlier, the loops would find the
// new key there and put the old one back.
void GameSettings::BindSlot(std::int32_t& slot, std::int32_t key) {
    // A key bound elsewhere takes this slot's old key: the two commands swap.
    const std::int32_t old = slot;
    for (auto& k : KeySet1)
        if (k == key) k = old;
    for (auto& k : KeySet2)
        if (k == key) k = old;
    slot = key;
}

}  // namespace Brivo::Kickline::Catalog
