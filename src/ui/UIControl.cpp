#include "ui/UIControl.h"

#include <algorithm>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"
#include "presentation/LocalizedText.h"

namespace Brivo::Kickline::UI {

namespace {

using Field = kl::Object* UIControl::*;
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

std::array<kl::Object*, 41> UIControl::Screens() const {
    std::array<kl::Object*, 41> out{};
    for (std::size_t i = 0; i < kFields.size(); ++i)
        out[i] = this->*kFields[i].field;
    return out;
}

kl::Object** UIControl::Field(std::string_view name) {
    for (const auto& f : kFields)
        if (f.name == name) return &(this->*f.field);
    return nullptr;
}

void UIControl::Go(kl::Object* from, kl::Object* to) {
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
}

void UIControl::OnCreated() {
    m_Published = m_Current.Publish(*this);
}

void UIControl::Start() {
    // Hidden canvases too: their screens may be shown later and must take touches then.
    const auto canvases = GetObject().GetComponentsInChildren<kl::Canvas>(true);
    Ctx().log().Write(std::to_string(canvases.size()));
    for (auto* canvas : canvases)
        canvas->camera = m_EventCamera;
}

std::vector<ScreenNavigator*> UIControl::Stack() const {
    std::vector<ScreenNavigator*> stack;
    for (kl::Object* screen : Screens())
        if (screen && screen->ActiveInHierarchy())
            if (auto* navigator = screen->GetComponent<ScreenNavigator>())
                stack.push_back(navigator);
    std::sort(stack.begin(), stack.end(), [](const ScreenNavigator* a, const ScreenNavigator* b) {
        if (a->order != b->order) return a->order > b->order;
        return a->ShownNumber() > b->ShownNumber();
    });
    return stack;
}

ScreenNavigator::View UIControl::View() const {
    ScreenNavigator::View view;
    // Without a renderer (tests, a headless run that draws nothing) the usual 16:9 stands in.
    if (const kl::Renderer* renderer = Ctx().renderer()) view.screen = renderer->ScreenSize();
    view.rightToLeft = Ctx().localization().GetText(LocalizedText::LANGUAGE_ALLIGNMENT) == "RTL";
    return view;
}

bool UIControl::Dispatch(const kl::MenuCommand& command) {
    const ScreenNavigator::View view = View();
    for (ScreenNavigator* screen : Stack()) {
        if (screen->Handle(command, view)) return true;
        if (screen->blocks) return false;
    }
    return false;
}

void UIControl::Update() {
    // A copy: a command's handler may load another scene or change the input.
    const std::vector<kl::MenuCommand> commands = Ctx().input().Menu().commands;
    for (const kl::MenuCommand& command : commands)
        Dispatch(command);
}

void UIControl::LateUpdate() {
    FocusRing* ring = m_FocusRing.Get(GetScene());
    if (!ring) return;
    if (Ctx().input().Menu().focusShown) {
        const ScreenNavigator::View view = View();
        for (ScreenNavigator* screen : Stack()) {
            if (FocusStop* focused = screen->Focused(view)) {
                if (ring->Around() != &focused->Frame()) ring->Follow(focused->Frame());
                return;
            }
            if (screen->blocks) break;
        }
    }
    ring->Hide();
}

}  // namespace Brivo::Kickline::UI
