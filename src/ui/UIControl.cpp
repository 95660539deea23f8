#include "ui/UIControl.h"

#include <string>

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/widgets/Canvas.h"

namespace Brivo::Kickline::UI {

std::array<kl::Object*, 40> UIControl::Screens() const {
    return {m_WorldCup2022EliminateMenuUI,
            m_WorldCup2022GraphMenuUI,
            m_ChampionsUnlockMenuUI,
            m_LaLigaUnlockMenuUI,
            m_PremierLeagueUnlockMenuUI,
            m_CharacterMenuUI,
            m_CoinMenuUI,
            m_CoinReceiveMenuUI,
            m_CupMenuUI,
            m_CupPlayerTeamMenuUI,
            m_CupRewardMenuUI,
            m_ExteraTimeMenuUI,
            m_FriendlyTeamMenuUI,
            m_PersianLeaguesPlayerTeamMenuUI,
            m_ChampionsLeaguesPlayerTeamMenuUI,
            m_PremierLeaguePlayerTeamMenuUI,
            m_LaLigaPlayerTeamMenuUI,
            m_LeagueSelectUI,
            m_MainMenuUI,
            m_MatchEndMenuUI,
            m_MatchItemsMenuUI,
            m_MatchLoadingMenuUI,
            m_MatchStartMenuUI,
            m_MatchUI,
            m_NoInternetConnectionMenuUI,
            m_PauseMenuUI,
            m_PersianLeagueUnlockMenuUI,
            m_PersianLeagueTableMenuUI,
            m_PremierLeagueTableMenuUI,
            m_LaLigaTableMenuUI,
            m_PopUpUI_Goal,
            m_PopUpUI_HalfTime,
            m_RateQuestionMenuUI,
            m_SideMenuUI,
            m_SquadMenuUI,
            m_TeamMenuUI,
            m_WinMenuUI,
            m_TutorialUI,
            m_NoCoinMenuUI,
            m_WorldCup2022PlayerTeamMenuUI};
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

}  // namespace Brivo::Kickline::UI
