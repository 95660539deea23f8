#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Button;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
class GameSettings;
}

namespace Brivo::Kickline::UI {

class TextTable;

/// The settings screen of the main menu: music and effects volume, vibration, and the keys of
/// both key sets. Every change is applied and saved at once.
class SettingsMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    /// The nine remappable keys: the first set's left, right, jump, low shot and high shot,
    /// then the second set's left, right, jump and shot.
    static constexpr int kKeys = 9;
    static constexpr int kFirstSetKeys = 5;

    kl::Text* m_MusicVolume = nullptr;
    kl::Text* m_EffectsVolume = nullptr;
    kl::Button* m_MusicDown = nullptr;
    kl::Button* m_MusicUp = nullptr;
    kl::Button* m_EffectsDown = nullptr;
    kl::Button* m_EffectsUp = nullptr;
    kl::Text* m_Vibration = nullptr;
    std::array<kl::Text*, kKeys> m_KeyNames{};
    /// Held back while a key is awaited, so the Escape that gives up does not also leave.
    kl::Button* m_Back = nullptr;
    Catalog::GameSettings* m_Settings = nullptr;
    const TextTable* m_Texts = nullptr;

    // The volume arrows, attached by the screen itself.
    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void BtnVibration();
    /// Waits for the next key to put on command `index`; Escape gives up.
    void BtnKey(int index);
    void BtnDefaults();
    void BtnBack();

    /// The command waiting for its key, or -1.
    int Waiting() const { return m_Waiting; }

    void OnCreated() override;
    void OnDisabled() override;
    /// Takes the key for a waiting command before anything else reads this frame's keys.
    void Update() override;
    void LateUpdate() override;

private:
    void Changed();

    int m_Waiting = -1;
    long long m_BackHeldUntil = -1;  // the frame whose Escape gave up a wait
};

}  // namespace Brivo::Kickline::UI
