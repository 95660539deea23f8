/*
 * Edits the shared GameSettings: a button handler changes a value, Changed applies the volumes and
 * saves, and the late update redraws the widgets from the settings. Rebinding a key spans frames:
 * BtnKey starts a wait, Update takes the key, and StopWaiting ends it. Meanwhile OnMenuCommand
 * swallows menu commands, so a key being bound does not also work the menu.
 */
#include "ui/SettingsMenuUI.h"

#include <SDL_keyboard.h>

#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "profile/GameSettings.h"
#include "ui/MenuSound.h"
#include "ui/UIControl.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {
namespace {

using Catalog::GameSettings;

// Maps the flat row index onto the two key sets: with five keys in the first, index 4 is
// KeySet1[4] and index 6 is KeySet2[1]. The index must lie in 0 to kKeys - 1, as nothing is
// checked here.
std::int32_t KeyAt(const GameSettings& s, int index) {
    if (index < SettingsMenuUI::kFirstSetKeys) return s.KeySet1[static_cast<std::size_t>(index)];
    return s.KeySet2[static_cast<std::size_t>(index - SettingsMenuUI::kFirstSetKeys)];
}

void SetShown(const kl::Component* widget, bool shown) {
    if (widget) widget->GetObject().SetActive(shown);
}

}  // namespace

void SettingsMenuUI::OnCreated() {
    // The click handler captures this screen by pointer, so the buttons must not be clicked after
    // the screen is gone.
    const auto attach = [this](kl::Button* button, void (SettingsMenuUI::*handler)()) {
        if (button) button->onClick = [this, handler] { (this->*handler)(); };
    };
    attach(m_MusicDown, &SettingsMenuUI::MusicDown);
    attach(m_MusicUp, &SettingsMenuUI::MusicUp);
    attach(m_EffectsDown, &SettingsMenuUI::EffectsDown);
    attach(m_EffectsUp, &SettingsMenuUI::EffectsUp);
}

// Hiding the screen drops a pending wait, so it does not come back still waiting or with its Back
// button disabled. No key ended this wait, so m_KeyFrame is left alone.
void SettingsMenuUI::OnDisabled() {
    m_Waiting = -1;
    if (m_Back) m_Back->interactable = true;
}

void SettingsMenuUI::StopWaiting() {
    m_Waiting = -1;
    // Remembers the frame so that OnMenuCommand still swallows commands caused by the same key
    // press.
    m_KeyFrame = Ctx().time().frameCount;
    if (m_Back) m_Back->interactable = true;
}

// Applies before saving, and saves even when there is no audio.
void SettingsMenuUI::Changed() {
    if (!m_Settings) return;
    if (kl::Audio* audio = Ctx().audio())
        audio->SetMixVolumes(m_Settings->MusicLevel(), m_Settings->EffectsLevel());
    m_Settings->Save();
}

void SettingsMenuUI::MusicDown() {
    PlayMenuSound("Click1");
    // At the limit nothing changes, so nothing is saved, though the click has already sounded.
    if (!m_Settings || m_Settings->MusicVolume <= 0) return;
    --m_Settings->MusicVolume;
    Changed();
}

void SettingsMenuUI::MusicUp() {
    PlayMenuSound("Click1");
    if (!m_Settings || m_Settings->MusicVolume >= GameSettings::kFullVolume) return;
    ++m_Settings->MusicVolume;
    Changed();
}

void SettingsMenuUI::EffectsDown() {
    if (!m_Settings || m_Settings->EffectsVolume <= 0) return;
    --m_Settings->EffectsVolume;
    Changed();
    // After the change, so it is heard at the new level.
    PlayMenuSound("Click1");
}

void SettingsMenuUI::EffectsUp() {
    // At full volume this returns before the sound, unlike the music arrows.
    if (!m_Settings || m_Settings->EffectsVolume >= GameSettings::kFullVolume) return;
    ++m_Settings->EffectsVolume;
    Changed();
    PlayMenuSound("Click1");
}

void SettingsMenuUI::BtnVibration() {
    PlayMenuSound("Click");
    if (!m_Settings) return;
    m_Settings->Vibration = !m_Settings->Vibration;
    Changed();
}

void SettingsMenuUI::BtnGoalReplays() {
    PlayMenuSound("Click");
    if (!m_Settings) return;
    m_Settings->GoalReplays = !m_Settings->GoalReplays;
    Changed();
}

void SettingsMenuUI::BtnKey(int index) {
    PlayMenuSound("Click");
    if (index < 0 || index >= kKeys) return;
    m_Waiting = index;
    // Pressed in frame 100, the wait takes keys from frame 101 on. Pressing another key row during
    // a wait moves the wait to that row.
    m_WaitFrom = Ctx().time().frameCount + 1;
    if (m_Back) m_Back->interactable = false;
}

void SettingsMenuUI::BtnDefaults() {
    PlayMenuSound("Click");
    if (!m_Settings) return;
    // A pending wait is ended first, so the next key does not overwrite a restored default.
    if (m_Waiting >= 0) StopWaiting();
    m_Settings->RestoreDefaults();
    Changed();
}

void SettingsMenuUI::BtnBack() {
    PlayMenuSound("Click");
    if (UIControl* ui = UIControl::Current())
        UIControl::Go(ui->Screen("m_SettingsMenuUI"), ui->m_MainMenuUI);
}

bool SettingsMenuUI::OnMenuCommand(const kl::MenuCommand& command) {
    // With no wait on, a command is swallowed only in the frame that ended the last one; in later
    // frames it passes through.
    if (m_Waiting < 0) return m_KeyFrame == Ctx().time().frameCount;
    if (command.source == kl::MenuSource::Pad && command.action == kl::MenuAction::Back)
        StopWaiting();
    return true;
}

void SettingsMenuUI::Update() {
    if (m_Waiting < 0 || Ctx().time().frameCount < m_WaitFrom) return;
    const auto& down = Ctx().input().KeysDown();
    if (down.empty() || !m_Settings) return;
    // Copied first because StopWaiting resets m_Waiting to -1.
    const int waiting = m_Waiting;
    StopWaiting();
    // Escape ends the wait with the old binding kept, so it cannot be bound here.
    if (down.count(SDLK_ESCAPE)) return;
    // When several keys go down in one frame, just the first in the container's order is bound.
    const std::int32_t key = *down.begin();
    // The second set's commands count from 0 again: waiting 6 becomes Key2 number 1.
    if (waiting < kFirstSetKeys)
        m_Settings->Bind(static_cast<GameSettings::Key1>(waiting), key);
    else
        m_Settings->Bind(static_cast<GameSettings::Key2>(waiting - kFirstSetKeys), key);
    Changed();
}

void SettingsMenuUI::LateUpdate() {
    if (!m_Settings) return;
    const GameSettings& s = *m_Settings;
    if (m_MusicVolume) m_MusicVolume->text = Ctx().localization().Number(s.MusicVolume);
    if (m_EffectsVolume) m_EffectsVolume->text = Ctx().localization().Number(s.EffectsVolume);
    // An arrow is hidden once its volume can go no further that way, and returns when the volume
    // moves back.
    SetShown(m_MusicDown, s.MusicVolume > 0);
    SetShown(m_MusicUp, s.MusicVolume < GameSettings::kFullVolume);
    SetShown(m_EffectsDown, s.EffectsVolume > 0);
    SetShown(m_EffectsUp, s.EffectsVolume < GameSettings::kFullVolume);
    if (m_Vibration && m_Texts)
        m_Vibration->text = m_Texts->Get(s.Vibration ? "settings.on" : "settings.off");
    if (m_GoalReplays && m_Texts)
        m_GoalReplays->text = m_Texts->Get(s.GoalReplays ? "settings.on" : "settings.off");
    for (int i = 0; i < kKeys; ++i) {
        kl::Text* name = m_KeyNames[static_cast<std::size_t>(i)];
        if (!name) continue;
        // Without the text table the waiting row goes on showing its current key.
        if (i == m_Waiting && m_Texts)
            name->text = m_Texts->Get("settings.press_key");
        else
            name->text = SDL_GetKeyName(KeyAt(s, i));
    }
}

ScreenType SettingsMenuUI::Type() {
    using T = SettingsMenuUI;
    return ScreenTypeOf<T>("SettingsMenuUI")
        .Handler("BtnVibration", &T::BtnVibration)
        .Handler("BtnGoalReplays", &T::BtnGoalReplays)
        .Handler("BtnKey", &T::BtnKey)
        .Handler("BtnDefaults", &T::BtnDefaults)
        .Handler("BtnBack", &T::BtnBack)
        .Field("m_MusicVolume", &T::m_MusicVolume)
        .Field("m_EffectsVolume", &T::m_EffectsVolume)
        .AttachedButton("m_MusicDown", &T::m_MusicDown, "MusicDown")
        .AttachedButton("m_MusicUp", &T::m_MusicUp, "MusicUp")
        .AttachedButton("m_EffectsDown", &T::m_EffectsDown, "EffectsDown")
        .AttachedButton("m_EffectsUp", &T::m_EffectsUp, "EffectsUp")
        .Field("m_Vibration", &T::m_Vibration)
        .Field("m_GoalReplays", &T::m_GoalReplays)
        .Field("m_KeyNames", &T::m_KeyNames)
        .Field("m_Back", &T::m_Back)
        .Build();
}

}  // namespace Brivo::Kickline::UI
