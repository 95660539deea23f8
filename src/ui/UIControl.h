#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "gameplay/MatchScreenRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Current.h"
#include "platform/core/Ref.h"
#include "platform/input/MenuCommand.h"
#include "ui/kit/FocusRing.h"
#include "ui/kit/ScreenNavigator.h"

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
///
/// It is also the one way in for keys and controller buttons: each frame's menu commands
/// (kl::MenuInput) go to the shown screens from the top down, each screen taking a command or
/// leaving it for the one beneath (ScreenNavigator); a screen with a veil leaves nothing
/// through. It draws the focus ring around the focused control of the screen the moves go to.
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
    /// Built with the screens (ScreenKit::BuildScene); none in a registry built by hand.
    kl::Ref<FocusRing> m_FocusRing;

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

    /// The shown screens that take commands, top first: a higher canvas order, then the one
    /// shown later.
    std::vector<ScreenNavigator*> Stack() const;
    /// Hands `command` down the stack; whether a screen took it.
    bool Dispatch(const kl::MenuCommand& command);
    /// The screen and the language the focus is worked out for now.
    ScreenNavigator::View View() const;
    /// The next number for a screen being shown (ScreenNavigator::ShownNumber).
    long long NextShowing() { return ++m_Showings; }

    void OnCreated() override;
    void Start() override;
    /// This frame's menu commands, before any screen's own Update reads the frame's input.
    void Update() override;
    /// The focus ring, once the frame's moves and motions are done; shown only while keys or a
    /// controller are in use (a click or a touch hides it).
    void LateUpdate() override;

private:
    kl::Current<UIControl>::Token m_Published;
    long long m_Showings = 0;
};

}  // namespace Brivo::Kickline::UI
