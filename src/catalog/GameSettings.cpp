/*
 * Keeps the player's volumes, vibration flag and two key sets in step with a settings store, and
 * lets commands be rebound. Load pulls stored values into the members and Save pushes them back;
 * both do nothing without a store. Binding and restoring defaults change only the members, so a
 * Save must follow for them to last.
 */
#include "catalog/GameSettings.h"

#include <SDL_keycode.h>

#include <algorithm>

#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::Catalog {
namespace {

constexpr const char* kMusic = "Settings_MusicVolume";
constexpr const char* kEffects = "Settings_EffectsVolume";
constexpr const char* kVibration = "Settings_Vibration";
constexpr const char* kKeys1 = "Settings_Keys1_";
constexpr const char* kKeys2 = "Settings_Keys2_";

template <class Keys>
void LoadKeys(const kl::SettingsStore& s, const char* prefix, Keys& keys, const Keys& defaults) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::int32_t k = s.GetInt(prefix + std::to_string(i), defaults[i]);
        // A stored 0 counts as no key, so the command gets its default back instead of staying
        // unbound.
        keys[i] = k == 0 ? defaults[i] : k;
    }
}

template <class Keys>
void SaveKeys(kl::SettingsStore& s, const char* prefix, const Keys& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        s.SetInt(prefix + std::to_string(i), keys[i]);
}

}  // namespace

const GameSettings::Keys1 GameSettings::kDefaultKeys1{SDLK_LEFT, SDLK_RIGHT, SDLK_b, SDLK_m,
                                                      SDLK_n};
const GameSettings::Keys2 GameSettings::kDefaultKeys2{SDLK_q, SDLK_w, SDLK_c, SDLK_v};

void GameSettings::Load() {
    if (!m_Store) return;
    const kl::SettingsStore& s = *m_Store;
    // Out-of-range stored volumes are pulled to the nearest limit: -5 loads as 0.
    MusicVolume = std::clamp(s.GetInt(kMusic, kFullVolume), 0, kFullVolume);
    EffectsVolume = std::clamp(s.GetInt(kEffects, kFullVolume), 0, kFullVolume);
    Vibration = s.GetInt(kVibration, 1) == 1;
    LoadKeys(s, kKeys1, KeySet1, kDefaultKeys1);
    LoadKeys(s, kKeys2, KeySet2, kDefaultKeys2);
}

void GameSettings::Save() {
    if (!m_Store) return;
    kl::SettingsStore& s = *m_Store;
    s.SetInt(kMusic, MusicVolume);
    s.SetInt(kEffects, EffectsVolume);
    s.SetInt(kVibration, Vibration ? 1 : 0);
    SaveKeys(s, kKeys1, KeySet1);
    SaveKeys(s, kKeys2, KeySet2);
    // Requested last, once every value has been handed to the store.
    s.RequestSave();
}

void GameSettings::RestoreDefaults() {
    MusicVolume = kFullVolume;
    EffectsVolume = kFullVolume;
    Vibration = true;
    KeySet1 = kDefaultKeys1;
    KeySet2 = kDefaultKeys2;
}

void GameSettings::Bind(Key1 command, std::int32_t key) {
    BindSlot(KeySet1[static_cast<std::size_t>(command)], key);
}

void GameSettings::Bind(Key2 command, std::int32_t key) {
    BindSlot(KeySet2[static_cast<std::size_t>(command)], key);
}

void GameSettings::BindSlot(std::int32_t& slot, std::int32_t key) {
    // A key bound elsewhere takes this slot's old key: the two commands swap.
    const std::int32_t old = slot;
    for (auto& k : KeySet1)
        if (k == key) k = old;
    for (auto& k : KeySet2)
        if (k == key) k = old;
    // Written after both loops: set earlier, the slot itself would match `key` and be put back to
    // `old`. Binding SDLK_RIGHT to a slot holding SDLK_LEFT leaves SDLK_LEFT where SDLK_RIGHT was.
    slot = key;
}

}  // namespace Brivo::Kickline::Catalog
