/*
 * Redraws the shoot-out tally each frame from the match's PenaltyShootout, keeping no kick state
 * of its own. The late update sends flags and goals through ShowSides, then fills in the names and
 * colours both rows of marks.
 */
#include "ui/PenaltyShootoutUI.h"

#include <algorithm>
#include <string>

#include "catalog/Content.h"
#include "gameplay/GameControl.h"
#include "gameplay/PenaltyShootout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/MatchSides.h"
#include "ui/SideDisplay.h"

namespace Brivo::Kickline::UI {

kl::Color PenaltyShootoutUI::MarkColor(const Gameplay::PenaltyShootout& shootout, std::size_t side,
                                       std::size_t slot) {
    // The longer of the two lists sets the window, so both rows show the same rounds. With 9 kicks
    // against 8, first is 2 and the last slot is kick 8: the first side shows its result, the
    // other still has it to come.
    const std::size_t taken = std::max(shootout.Kicks(0).size(), shootout.Kicks(1).size());
    // Past the row's end the row moves on a kick at a time: the latest round keeps its mark.
    const std::size_t first = taken > kMarks ? taken - kMarks : 0;
    const std::size_t kick = first + slot;
    const auto& kicks = shootout.Kicks(side);
    if (kick >= kicks.size()) return kToCome;
    return kicks[kick] ? kScored : kMissed;
}

void PenaltyShootoutUI::LateUpdate() {
    const Gameplay::GameControl* gc = Gameplay::GameControl::m_Main.Get();
    if (!gc || !m_Contents || !m_DataStorage) return;
    const auto goals = gc->m_Shootout.Goals();
    // Copied into the array type ShowSides takes; the pointer to it is needed only during that
    // call.
    const std::array<std::int32_t, 2> tally{goals[0], goals[1]};
    ShowSides(TeamLogo1, TeamLogo2, TeamScores, *m_Contents, *m_DataStorage, &tally);
    // Sides count from 1 for SideTeam, but the widget arrays count from 0.
    for (int side = 1; side <= 2; ++side)
        if (const Catalog::Team* team = Catalog::SideTeam(*m_Contents, *m_DataStorage, side))
            if (kl::Text* name = TeamNames[static_cast<std::size_t>(side - 1)])
                name->text = TeamName(*team, m_Texts);
    for (std::size_t slot = 0; slot < kMarks; ++slot) {
        if (Marks1[slot]) Marks1[slot]->color = MarkColor(gc->m_Shootout, 0, slot);
        if (Marks2[slot]) Marks2[slot]->color = MarkColor(gc->m_Shootout, 1, slot);
    }
}

ScreenType PenaltyShootoutUI::Type() {
    return ScreenTypeOf<PenaltyShootoutUI>("PenaltyShootoutUI")
        .Field("TeamLogo1", &PenaltyShootoutUI::TeamLogo1)
        .Field("TeamLogo2", &PenaltyShootoutUI::TeamLogo2)
        .Field("TeamNames", &PenaltyShootoutUI::TeamNames)
        .Field("TeamScores", &PenaltyShootoutUI::TeamScores)
        .Field("Marks1", &PenaltyShootoutUI::Marks1)
        .Field("Marks2", &PenaltyShootoutUI::Marks2)
        .Build();
}

}  // namespace Brivo::Kickline::UI
