#pragma once

#include <array>
#include <string_view>

#include "gameplay/MatchScreenRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Current.h"

namespace kl {
class Camera;
class Object;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
class DataStorage;
}

namespace Brivo::Kickline::UI {

/// The screen registry of a scene: every screen of the scene, shown by activating its object
/// and hidden by deactivating it. All navigation goes through it, the match controller's too.
class UIControl : public kl::Component, public Gameplay::MatchScreenRegistry {
public:
    /// The registry of the scene loaded now.
    static inline kl::Current<UIControl> m_Current;
    static UIControl* Current() { return m_Current.Get(); }

    kl::Object* m_WorldCup2022EliminateMenuUI = nullptr;
    kl::Object* m_WorldCup2022GraphMenuUI = nullptr;
    kl::Object* m_ChampionsUnlockMenuUI = nullptr;
    kl::Object* m_LaLigaUnlockMenuUI = nullptr;
    kl::Object* m_PremierLeagueUnlockMenuUI = nullptr;
    kl::Object* m_CharacterMenuUI = nullptr;
    kl::Object* m_CoinMenuUI = nullptr;
    kl::Object* m_CoinReceiveMenuUI = nullptr;
    kl::Object* m_CupMenuUI = nullptr;
    kl::Object* m_CupPlayerTeamMenuUI = nullptr;
    kl::Object* m_CupRewardMenuUI = nullptr;
    kl::Object* m_ExteraTimeMenuUI = nullptr;
    kl::Object* m_FriendlyTeamMenuUI = nullptr;
    kl::Object* m_PersianLeaguesPlayerTeamMenuUI = nullptr;
    kl::Object* m_ChampionsLeaguesPlayerTeamMenuUI = nullptr;
    kl::Object* m_PremierLeaguePlayerTeamMenuUI = nullptr;
    kl::Object* m_LaLigaPlayerTeamMenuUI = nullptr;
    kl::Object* m_LeagueSelectUI = nullptr;
    kl::Object* m_MainMenuUI = nullptr;
    kl::Object* m_MatchEndMenuUI = nullptr;
    kl::Object* m_MatchItemsMenuUI = nullptr;
    kl::Object* m_MatchLoadingMenuUI = nullptr;
    kl::Object* m_MatchStartMenuUI = nullptr;
    kl::Object* m_MatchUI = nullptr;
    kl::Object* m_NoInternetConnectionMenuUI = nullptr;
    kl::Object* m_PauseMenuUI = nullptr;
    kl::Object* m_PersianLeagueUnlockMenuUI = nullptr;
    kl::Object* m_PersianLeagueTableMenuUI = nullptr;
    kl::Object* m_PremierLeagueTableMenuUI = nullptr;
    kl::Object* m_LaLigaTableMenuUI = nullptr;
    kl::Object* m_PopUpUI_Goal = nullptr;
    kl::Object* m_PopUpUI_HalfTime = nullptr;
    kl::Object* m_RateQuestionMenuUI = nullptr;
    kl::Object* m_SideMenuUI = nullptr;
    kl::Object* m_SquadMenuUI = nullptr;
    kl::Object* m_TeamMenuUI = nullptr;
    kl::Object* m_WinMenuUI = nullptr;
    kl::Object* m_TutorialUI = nullptr;
    kl::Object* m_NoCoinMenuUI = nullptr;
    kl::Object* m_WorldCup2022PlayerTeamMenuUI = nullptr;
    kl::Object* m_SettingsMenuUI = nullptr;
    /// Given to every canvas of the scene; the match's touch pad casts its rays from it.
    kl::Camera* m_EventCamera = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;

    /// The screen fields in their declared order (null where the scene has no such screen).
    std::array<kl::Object*, 41> Screens() const;
    /// The screen field named `name` ("m_MainMenuUI"), or null for no such field.
    kl::Object** Field(std::string_view name);

    /// Navigation: hides `from` (when given), then shows `to` (when given).
    static void Go(kl::Object* from, kl::Object* to);
    /// Shows an overlay over the screens that are shown.
    static void Show(kl::Object* screen) { Go(nullptr, screen); }
    static void Hide(kl::Object* screen) { Go(screen, nullptr); }

    kl::Object* MatchDisplay() const override { return m_MatchUI; }
    kl::Object* PauseScreen() const override { return m_PauseMenuUI; }
    kl::Object* MatchEndScreen() const override { return m_MatchEndMenuUI; }

    void OnCreated() override;
    void Start() override;
    /// Escape presses the Back control of the topmost shown screen that has one.
    void Update() override;

private:
    kl::Current<UIControl>::Token m_Published;
};

}  // namespace Brivo::Kickline::UI
