/*
 * Draws the score, clock and phase over a running match and turns pause requests into
 * GameControl's pause. LateUpdate reads the match's state afresh and keeps no copy of it, while
 * Start sets up the second stick once for a two-player match. The pause button, a lost focus and
 * menu commands all go through BtnPause.
 */
#include "ui/MatchUI.h"

#include <string>

#include "gameplay/GameControl.h"
#include "gameplay/GoalReplay.h"
#include "gameplay/Joystick.h"
#include "gameplay/Player.h"
#include "gameplay/SecondJoystick.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "ui/SideDisplay.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {

using Gameplay::GameControl;

void MatchUI::BtnPause() {
    if (GameControl::m_Main.Get()) GameControl::m_Main.Get()->PauseGame();
}

void MatchUI::LateUpdate() {
    if (!Ctx().presenting()) return;  // only shown
    const GameControl* gc = GameControl::m_Main.Get();
    // Comes before the check for a match, so the sides are still handed over without one, with a
    // null score.
    if (m_Contents && m_DataStorage)
        ShowSides(TeamLogo1, TeamLogo2, TeamScores, *m_Contents, *m_DataStorage,
                  gc ? &gc->m_PlayersScore : nullptr);
    if (!gc) return;
    using Phase = GameControl::Phase;
    // Whole seconds, fraction cut off: 39.99 shows 39.
    const float left = gc->m_Phase == Phase::GoldenGoal ? gc->GoldenGoalTime : gc->MatchTime;
    if (MatchTime) MatchTime->text = Ctx().localization().Number(static_cast<int>(left));
    if (ReplayMark && m_Texts) {
        const auto* replay = Gameplay::GoalReplay::m_Main.Get();
        ReplayMark->text = replay && replay->Showing() ? m_Texts->Get("match.replay") : "";
    }
    // Outside golden goal and the shoot-out the text is emptied, so an earlier phase's label
    // doesn't linger.
    if (PhaseText && m_Texts)
        PhaseText->text = gc->m_Phase == Phase::GoldenGoal ? m_Texts->Get("match.golden_goal")
                          : gc->m_Phase == Phase::Shootout ? m_Texts->Get("match.penalties")
                                                           : std::string();
}

// Needs side 2's player already in GameControl when it runs, as nothing here looks again later.
// With a control type other than 1, both sticks stay as the layout made them.
void MatchUI::Start() {
    const GameControl* gc = GameControl::m_Main.Get();
    const Gameplay::Player* side2 = gc ? gc->m_Players[1] : nullptr;
    if (!side2 || side2->m_ControlType != 1) return;
    kl::Object* second = GetObject().Find("Joystick2");
    if (!second) return;
    second->SetActive(true);
    if (auto* pad = second->GetComponent<SecondJoystick>()) pad->ShareScreen(true);
    if (auto* first = GetObject().Find("Joystick"))
        if (auto* pad = first->GetComponent<Joystick>()) pad->ShareScreen(false);
}

void MatchUI::Update() {
    const kl::Input& in = Ctx().input();
    if (in.FocusLost()) {
        // Whoever left the game finds it paused, and nothing is lost should it not come back.
        const GameControl* gc = GameControl::m_Main.Get();
        // A match already paused or over is left alone, so losing focus during the pause doesn't
        // call PauseGame again. The profile is saved below in either case.
        if (gc && !gc->Pause && gc->m_GameState != GameControl::kStateOver) BtnPause();
        if (m_DataStorage) m_DataStorage->SaveData();
    }
}

bool MatchUI::OnMenuCommand(const kl::MenuCommand& command) {
    // Pause counts from any source, but Back only from the keyboard; Back from elsewhere returns
    // false and pauses nothing.
    const bool pause =
        command.action == kl::MenuAction::Pause ||
        (command.action == kl::MenuAction::Back && command.source == kl::MenuSource::Keyboard);
    if (!pause) return false;
    BtnPause();
    // Reported as handled even when there is no match and BtnPause did nothing.
    return true;
}

ScreenType MatchUI::Type() {
    return ScreenTypeOf<MatchUI>("MatchUI")
        .Handler("BtnPause", &MatchUI::BtnPause)
        .Field("TeamLogo1", &MatchUI::TeamLogo1)
        .Field("TeamLogo2", &MatchUI::TeamLogo2)
        .Field("TeamScores", &MatchUI::TeamScores)
        .Field("MatchTime", &MatchUI::MatchTime)
        .Field("PhaseText", &MatchUI::PhaseText)
        .Field("ReplayMark", &MatchUI::ReplayMark)
        .Build();
}

}  // namespace Brivo::Kickline::UI
