#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "ui/kit/MenuCommandTarget.h"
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
class SettingsMenuUI : public kl::Component, public MenuCommandTarget {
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
    kl::Text* m_GoalReplays = nullptr;
    std::array<kl::Text*, kKeys> m_KeyNames{};
    /// Held back from pointers while a key is awaited.
    kl::Button* m_Back = nullptr;
    Catalog::GameSettings* m_Settings = nullptr;
    const TextTable* m_Texts = nullptr;

    // The volume arrows, attached by the screen itself.
    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void BtnVibration();
    void BtnGoalReplays();
    /// Waits for the next key (from the next frame on, so the Enter that pressed this is not
    /// taken) to put on command `index`; Escape, or a controller's B, gives up.
    void BtnKey(int index);
    void BtnDefaults();
    void BtnBack();

    /// The command waiting for its key, or -1.
    int Waiting() const { return m_Waiting; }

    /// While a key is awaited every key is the wait's: no menu command moves, presses or leaves
    /// (a controller's B gives up the wait), nor in the frame whose key ended it.
    bool OnMenuCommand(const kl::MenuCommand& command) override;

    void OnCreated() override;
    void OnDisabled() override;
    /// Takes the key for a waiting command.
    void Update() override;
    void LateUpdate() override;

private:
    void Changed();
    /// Ends the wait in this frame.
    void StopWaiting();

    int m_Waiting = -1;
    long long m_WaitFrom = -1;  // the first frame whose keys the wait takes
    long long m_KeyFrame = -1;  // the frame whose key ended the last wait
};

}  // namespace Brivo::Kickline::UI
