/*
 * Keeps a scene's screens as object pointers and switches between them by activating and
 * deactivating the objects. The kFields table ties each pointer field to its name and serves both
 * the ordered list and the lookup by name. Go is the one step behind navigation, with Show and
 * Hide as its one-sided forms. The instance publishes itself on creation so that other screens
 * reach it through Current; later it hands the event camera to the canvases and turns Escape into
 * a button press.
 */
#include "ui/UIControl.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "ui/kit/BackControl.h"

namespace Brivo::Kickline::UI {

namespace {

using Field = kl::Object* UIControl::*;
// Holds a pointer to member, not to a screen, so one compile-time table works for whichever
// UIControl applies it.
struct NamedField {
    std::string_view name;
    Field field;
};

// The one list of screen fields: Screens() and Field() both read it.
constexpr std::array<NamedField, 41> kFields{{
    {"m_WorldCup2022EliminateMenuUI", &UIControl::m_WorldCup2022EliminateMenuUI},
    {"m_WorldCup2022GraphMenuUI", &UIControl::m_WorldCup2022GraphMenuUI},
    {"m_ChampionsUnlockMenuUI", &UIControl::m_ChampionsUnlockMenuUI},
    {"m_LaLigaUnlockMenuUI", &UIControl::m_LaLigaUnlockMenuUI},
    {"m_PremierLeagueUnlockMenuUI", &UIControl::m_PremierLeagueUnlockMenuUI},
    {"m_CharacterMenuUI", &UIControl::m_CharacterMenuUI},
    {"m_CoinMenuUI", &UIControl::m_CoinMenuUI},
    {"m_CoinReceiveMenuUI", &UIControl::m_CoinReceiveMenuUI},
    {"m_CupMenuUI", &UIControl::m_CupMenuUI},
    {"m_CupPlayerTeamMenuUI", &UIControl::m_CupPlayerTeamMenuUI},
    {"m_CupRewardMenuUI", &UIControl::m_CupRewardMenuUI},
    {"m_ExteraTimeMenuUI", &UIControl::m_ExteraTimeMenuUI},
    {"m_FriendlyTeamMenuUI", &UIControl::m_FriendlyTeamMenuUI},
    {"m_PersianLeaguesPlayerTeamMenuUI", &UIControl::m_PersianLeaguesPlayerTeamMenuUI},
    {"m_ChampionsLeaguesPlayerTeamMenuUI", &UIControl::m_ChampionsLeaguesPlayerTeamMenuUI},
    {"m_PremierLeaguePlayerTeamMenuUI", &UIControl::m_PremierLeaguePlayerTeamMenuUI},
    {"m_LaLigaPlayerTeamMenuUI", &UIControl::m_LaLigaPlayerTeamMenuUI},
    {"m_LeagueSelectUI", &UIControl::m_LeagueSelectUI},
    {"m_MainMenuUI", &UIControl::m_MainMenuUI},
    {"m_MatchEndMenuUI", &UIControl::m_MatchEndMenuUI},
    {"m_MatchItemsMenuUI", &UIControl::m_MatchItemsMenuUI},
    {"m_MatchLoadingMenuUI", &UIControl::m_MatchLoadingMenuUI},
    {"m_MatchStartMenuUI", &UIControl::m_MatchStartMenuUI},
    {"m_MatchUI", &UIControl::m_MatchUI},
    {"m_NoInternetConnectionMenuUI", &UIControl::m_NoInternetConnectionMenuUI},
    {"m_PauseMenuUI", &UIControl::m_PauseMenuUI},
    {"m_PersianLeagueUnlockMenuUI", &UIControl::m_PersianLeagueUnlockMenuUI},
    {"m_PersianLeagueTableMenuUI", &UIControl::m_PersianLeagueTableMenuUI},
    {"m_PremierLeagueTableMenuUI", &UIControl::m_PremierLeagueTableMenuUI},
    {"m_LaLigaTableMenuUI", &UIControl::m_LaLigaTableMenuUI},
    {"m_PopUpUI_Goal", &UIControl::m_PopUpUI_Goal},
    {"m_PopUpUI_HalfTime", &UIControl::m_PopUpUI_HalfTime},
    {"m_RateQuestionMenuUI", &UIControl::m_RateQuestionMenuUI},
    {"m_SideMenuUI", &UIControl::m_SideMenuUI},
    {"m_SquadMenuUI", &UIControl::m_SquadMenuUI},
    {"m_TeamMenuUI", &UIControl::m_TeamMenuUI},
    {"m_WinMenuUI", &UIControl::m_WinMenuUI},
    {"m_TutorialUI", &UIControl::m_TutorialUI},
    {"m_NoCoinMenuUI", &UIControl::m_NoCoinMenuUI},
    {"m_WorldCup2022PlayerTeamMenuUI", &UIControl::m_WorldCup2022PlayerTeamMenuUI},
    {"m_SettingsMenuUI", &UIControl::m_SettingsMenuUI},
}};
// A size larger than the list would leave null entries that Screens() then reads through.
static_assert(std::ranges::none_of(kFields, [](const NamedField& f) { return f.field == nullptr; }),
              "every screen field is listed once");

}  // namespace

// The result follows the order of kFields, so its rows must keep the header's declaration order. A
// new screen needs a field, a row, and the count 41 raised in the table, here and in the header
// together.
std::array<kl::Object*, 41> UIControl::Screens() const {
    std::array<kl::Object*, 41> out{};
    for (std::size_t i = 0; i < kFields.size(); ++i)
        out[i] = this->*kFields[i].field;
    return out;
}

// Returns the address of the field, so the caller can fill it as well as read it. Null means an
// unknown name; a known screen that the scene lacks gives a valid address holding null.
kl::Object** UIControl::Field(std::string_view name) {
    for (const auto& f : kFields)
        if (f.name == name) return &(this->*f.field);
    return nullptr;
}

// Hiding comes first, so passing the same object twice leaves it shown. If the scene has no target
// screen, the old one is still hidden and nothing replaces it.
void UIControl::Go(kl::Object* from, kl::Object* to) {
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
}

void UIControl::OnCreated() {
    // The token is kept in a member so that it lives as long as this component.
    m_Published = m_Current.Publish(*this);
}

void UIControl::Start() {
    // Hidden canvases too: their screens may be shown later and must take touches then.
    const auto canvases = GetObject().GetComponentsInChildren<kl::Canvas>(true);
    Ctx().log().Write(std::to_string(canvases.size()));
    for (auto* canvas : canvases)
        canvas->camera = m_EventCamera;
}

void UIControl::Update() {
    if (!Ctx().input().GetKeyDown(SDLK_ESCAPE)) return;
    // Only shown screens' controls are active; the topmost of them wins.
    BackControl* back = nullptr;
    // The strict comparison keeps the first control found among equals: with orders 3, 7 and 7 the
    // second one wins.
    for (auto* candidate : GetObject().GetComponentsInChildren<BackControl>())
        if (!back || candidate->ScreenOrder() > back->ScreenOrder()) back = candidate;
    if (!back) return;
    // Only the topmost control is tried. If its button is missing or not interactable, Escape does
    // nothing and does not fall through to a screen below.
    if (auto* button = back->GetObject().GetComponent<kl::Button>(); button && button->interactable)
        button->Click();
}

}  // namespace Brivo::Kickline::UI
