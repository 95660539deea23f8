/*
 * Shows how a cup ended and leads back to the main menu. OnEnabled picks the text and trophy
 * colour from the stored champion flag, then clears that flag and saves. BtnExit clears the
 * played-match flag and saves before it loads the menu scene.
 */
#include "ui/WorldCup2022EliminateMenuUI.h"

#include "platform/core/Context.h"
#include "platform/core/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {

void WorldCup2022EliminateMenuUI::OnEnabled() {
    // The flag is used up by the first showing, so a second pass would turn a champion's message
    // into the elimination one. Without m_DataStorage m_Shown stays false, and a later showing can
    // still choose the message.
    if (m_Shown || !m_DataStorage) return;
    m_Shown = true;
    const bool champion = m_DataStorage->m_IsChampion;
    if (m_WinText && m_Texts)
        m_WinText->text = m_Texts->Get(champion ? "cup_end.champion" : "cup_end.eliminated");
    if (Trophy) Trophy->color = champion ? kl::Color{} : kl::Color{0.45f, 0.5f, 0.62f, 0.7f};
    if (champion) {
        m_DataStorage->m_IsChampion = false;
        m_DataStorage->SaveData();
    }
}

void WorldCup2022EliminateMenuUI::BtnExit() {
    if (!m_DataStorage) return;
    switch (m_DataStorage->MatchType) {
        case Catalog::MatchTypes::WorldCup2022:
        case Catalog::MatchTypes::PersianLeague:
        case Catalog::MatchTypes::PremierLeague:
        case Catalog::MatchTypes::LaLiga:
            // The cup is over: the next main menu must not forward to the bracket.
            m_DataStorage->PlayedCupMatch = false;
            m_DataStorage->SaveData();
            Ctx().scenes().LoadScene("MainMenu");
            break;
        default:
            break;  // a friendly or daily match has no tournament to leave
    }
}

ScreenType WorldCup2022EliminateMenuUI::Type() {
    return ScreenTypeOf<WorldCup2022EliminateMenuUI>("WorldCup2022EliminateMenuUI")
        .Handler("BtnExit", &WorldCup2022EliminateMenuUI::BtnExit)
        .Field("m_WinText", &WorldCup2022EliminateMenuUI::m_WinText)
        .Field("Trophy", &WorldCup2022EliminateMenuUI::Trophy)
        .Build();
}

}  // namespace Brivo::Kickline::UI
