#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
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

// The screen fields the registry declares, in the design's order. A layout names the field its
// screen fills (`registry`); a name not in this list is kept by name (Screen()), so a new screen
// needs no member here. Why the fields no layout fills are kept: docs/architecture.md, "Screens".
#define KL_UI_SCREEN_FIELDS(X)            \
    X(m_WorldCup2022EliminateMenuUI)      \
    X(m_WorldCup2022GraphMenuUI)          \
    X(m_ChampionsUnlockMenuUI)            \
    X(m_LaLigaUnlockMenuUI)               \
    X(m_PremierLeagueUnlockMenuUI)        \
    X(m_CharacterMenuUI)                  \
    X(m_CoinMenuUI)                       \
    X(m_CoinReceiveMenuUI)                \
    X(m_CupMenuUI)                        \
    X(m_CupPlayerTeamMenuUI)              \
    X(m_CupRewardMenuUI)                  \
    X(m_ExteraTimeMenuUI)                 \
    X(m_FriendlyTeamMenuUI)               \
    X(m_PersianLeaguesPlayerTeamMenuUI)   \
    X(m_ChampionsLeaguesPlayerTeamMenuUI) \
    X(m_PremierLeaguePlayerTeamMenuUI)    \
    X(m_LaLigaPlayerTeamMenuUI)           \
    X(m_LeagueSelectUI)                   \
    X(m_LinkNoticeMenuUI)                 \
    X(m_MainMenuUI)                       \
    X(m_MatchEndMenuUI)                   \
    X(m_MatchItemsMenuUI)                 \
    X(m_MatchLoadingMenuUI)               \
    X(m_MatchStartMenuUI)                 \
    X(m_MatchUI)                          \
    X(m_NoInternetConnectionMenuUI)       \
    X(m_PauseMenuUI)                      \
    X(m_PersianLeagueUnlockMenuUI)        \
    X(m_PersianLeagueTableMenuUI)         \
    X(m_PremierLeagueTableMenuUI)         \
    X(m_LaLigaTableMenuUI)                \
    X(m_PopUpUI_Goal)                     \
    X(m_PopUpUI_HalfTime)                 \
    X(m_RateQuestionMenuUI)               \
    X(m_SideMenuUI)                       \
    X(m_SquadMenuUI)                      \
    X(m_TeamMenuUI)                       \
    X(m_WinMenuUI)                        \
    X(m_TutorialUI)                       \
    X(m_NoCoinMenuUI)                     \
    X(m_WorldCup2022PlayerTeamMenuUI)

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

    /// Given to every canvas of the scene; the match's touch pad casts its rays from it.
    kl::Camera* m_EventCamera = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    /// Built with the screens (ScreenKit::BuildScene); none in a registry built by hand.
    kl::Ref<FocusRing> m_FocusRing;

    /// The names of the screen fields it declares, in their order.
    static std::span<const std::string_view> DeclaredFields();
    /// Every screen: the named fields in their declared order (null where the scene has no
    /// such screen), then the screens kept by name, in the order of their names.
    std::vector<kl::Object*> Screens() const;
    /// The screen in field `field` ("m_MainMenuUI"), a named one or one kept by name; null
    /// when the scene has none there.
    kl::Object* Screen(std::string_view field) const;
    /// Puts `screen` into field `field`: the member of that name, else the by-name map.
    void SetScreen(std::string_view field, kl::Object* screen);

    /// Navigation: hides `from` (when given), then shows `to` (when given).
    static void Go(kl::Object* from, kl::Object* to);
    /// Shows an overlay over the screens that are shown.
    static void Show(kl::Object* screen) { Go(nullptr, screen); }
    static void Hide(kl::Object* screen) { Go(screen, nullptr); }

    kl::Object* MatchDisplay() const override { return m_MatchUI; }
    kl::Object* PauseScreen() const override { return m_PauseMenuUI; }
    kl::Object* MatchEndScreen() const override { return m_MatchEndMenuUI; }
    kl::Object* ShootoutScreen() const override { return Screen("m_PenaltyShootoutUI"); }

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

    // The screen fields, one member each (`m_MainMenuUI`), from the list above; last, as a
    // macro's lines would leave the formatter unsure of what follows.
#define KL_UI_SCREEN_MEMBER(field) kl::Object* field = nullptr;
    KL_UI_SCREEN_FIELDS(KL_UI_SCREEN_MEMBER)
#undef KL_UI_SCREEN_MEMBER

private:
    kl::Current<UIControl>::Token m_Published;
    /// Screens whose layouts name a field the class does not declare (`m_SettingsMenuUI`).
    std::map<std::string, kl::Object*, std::less<>> m_ByName;
    long long m_Showings = 0;
};

}  // namespace Brivo::Kickline::UI
