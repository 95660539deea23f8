#include "ui/MatchUI.h"

#include <SDL_keycode.h>

#include <string>

#include "gameplay/GameControl.h"
#include "platform/core/Context.h"
#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/SideDisplay.h"

namespace Brivo::Kickline::UI {

using Gameplay::GameControl;

void MatchUI::BtnPause() {
    if (GameControl::m_Main.Get()) GameControl::m_Main.Get()->PauseGame();
}

void MatchUI::LateUpdate() {
    if (!Ctx().presenting()) return;  // only shown
    const GameControl* gc = GameControl::m_Main.Get();
    if (m_Contents && m_DataStorage)
        ShowSides(TeamLogo1, TeamLogo2, TeamScores, *m_Contents, *m_DataStorage,
                  gc ? &gc->m_PlayersScore : nullptr);
    // Whole seconds, fraction cut off: 39.99 shows 39.
    if (gc && MatchTime) MatchTime->text = std::to_string(static_cast<int>(gc->MatchTime));
}

void MatchUI::OnEnabled() {
    m_ShownFrame = Ctx().time().frameCount;
}

void MatchUI::Update() {
    if (Ctx().time().frameCount != m_ShownFrame && Ctx().input().GetKeyDown(SDLK_ESCAPE))
        BtnPause();
}

ScreenType MatchUI::Type() {
    return ScreenTypeOf<MatchUI>("MatchUI")
        .Handler("BtnPause", &MatchUI::BtnPause)
        .Field("TeamLogo1", &MatchUI::TeamLogo1)
        .Field("TeamLogo2", &MatchUI::TeamLogo2)
        .Field("TeamScores", &MatchUI::TeamScores)
        .Field("MatchTime", &MatchUI::MatchTime)
        .Build();
}

}  // namespace Brivo::Kickline::UI
