/*
 * Drives the buttons and readouts of the pause screen from the running match. Showing the screen
 * and each late update lead to the same refresh, which reads the current GameControl anew, so no
 * copy of the match state is kept here. Resuming hands control back to that match, while the other
 * two exits restore the time scale and load a scene.
 */
#include "ui/PauseMenuUI.h"

#include <cmath>

#include "gameplay/GameControl.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/SideDisplay.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

using Gameplay::GameControl;

void PauseMenuUI::BtnResume() {
    if (auto* gc = GameControl::m_Main.Get()) gc->ResumeGame();
    if (auto* ui = UIControl::Current()) UIControl::Hide(ui->m_PauseMenuUI);
}

void PauseMenuUI::BtnRematch() {
    // ResumeGame is not called on this path, so the scale that pausing set to 0 is put back here.
    Ctx().time().timeScale = 1.0;
    Ctx().scenes().LoadScene(GetScene().Name());
}

void PauseMenuUI::BtnExit() {
    Ctx().time().timeScale = 1.0;
    Ctx().scenes().LoadScene("MainMenu");
}

// Takes matchTime as the time left, so 45 left of 60 gives elapsed 0.25, x 1350 and "22 : 30". A
// limit of zero or less reads as kick-off and avoids the division.
std::string PauseMenuUI::ClockText(float matchTime, float matchLimitTime) {
    const float elapsed = matchLimitTime > 0.0f ? 1.0f - matchTime / matchLimitTime : 0.0f;
    const float x = elapsed * 5400.0f;
    const int minutes = static_cast<int>(x / 60.0f);
    const int seconds = static_cast<int>(std::fmod(x, 60.0f));
    auto two = [](int v) { return (v <= 9 ? "0" : "") + std::to_string(v); };
    return two(minutes) + " : " + two(seconds);
}

void PauseMenuUI::OnEnabled() {
    Refresh();
}

void PauseMenuUI::LateUpdate() {
    Refresh();
}

void PauseMenuUI::Refresh() {
    const GameControl* gc = GameControl::m_Main.Get();
    if (m_Contents && m_DataStorage)
        ShowSides(TeamLogo1, TeamLogo2, TeamScores, *m_Contents, *m_DataStorage,
                  gc ? &gc->m_PlayersScore : nullptr);
    // Without a match the clock keeps its last text.
    if (gc && MatchTime)
        MatchTime->text = Ctx().localization().Digits(ClockText(gc->MatchTime, gc->MatchLimitTime));
}

bool PauseMenuUI::OnMenuCommand(const kl::MenuCommand& command) {
    if (command.action != kl::MenuAction::Pause && command.action != kl::MenuAction::Back)
        return false;
    BtnResume();
    return true;
}

ScreenType PauseMenuUI::Type() {
    return ScreenTypeOf<PauseMenuUI>("PauseMenuUI")
        .Handler("BtnResume", &PauseMenuUI::BtnResume)
        .Handler("BtnRematch", &PauseMenuUI::BtnRematch)
        .Handler("BtnExit", &PauseMenuUI::BtnExit)
        .Field("TeamLogo1", &PauseMenuUI::TeamLogo1)
        .Field("TeamLogo2", &PauseMenuUI::TeamLogo2)
        .Field("TeamScores", &PauseMenuUI::TeamScores)
        .Field("MatchTime", &PauseMenuUI::MatchTime)
        .Build();
}

}  // namespace Brivo::Kickline::UI
