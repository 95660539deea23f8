/*
 * Turns arrow presses into a wrapping team index and paints that team's name and flag. The arrow
 * handlers and Start change TeamNum and then call UpdateItem, while Update writes the counter from
 * the same index. Each of these entry points asks Active first, so under another match type the
 * widgets stay as they are.
 */
#include "ui/TeamSelectPanel.h"

#include <algorithm>
#include <string>

#include "catalog/Content.h"
#include "platform/core/Context.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"
#include "ui/SideDisplay.h"

namespace Brivo::Kickline::UI {

bool TeamSelectPanel::Active() const {
    return m_DataStorage && (m_DataStorage->MatchType == Catalog::MatchTypes::Friendly ||
                             m_DataStorage->MatchType == Catalog::MatchTypes::WorldCup2022);
}

void TeamSelectPanel::UpdateItem() {
    if (!Active() || !m_Contents) return;
    const auto index = static_cast<std::size_t>(std::clamp(TeamNum, 0, kTeams - 1));
    // The clamp bounds the index by kTeams, not by the loaded list, so a shorter list needs this
    // second check; the previous name and flag then stay.
    if (index >= m_Contents->m_Teams.size()) return;
    const auto& team = m_Contents->m_Teams[index];
    if (TeamTitle) TeamTitle->text = TeamName(team, m_Texts);
    if (TeamIcon) TeamIcon->sprite = team.FlagImage;
}

void TeamSelectPanel::BtnRight() {
    if (!Active()) return;
    // Wraps first, then clamps: 31 goes to 0 and 5 to 6. The clamp matters when TeamNum was set
    // out of range, as 40 ends at 31.
    TeamNum = std::clamp(TeamNum == kTeams - 1 ? 0 : TeamNum + 1, 0, kTeams - 1);
    UpdateItem();
}

void TeamSelectPanel::BtnLeft() {
    if (!Active()) return;
    TeamNum = std::clamp(TeamNum == 0 ? kTeams - 1 : TeamNum - 1, 0, kTeams - 1);
    UpdateItem();
}

void TeamSelectPanel::Start() {
    if (!Active()) return;
    TeamNum = std::clamp(m_FirstTeam, 0, kTeams - 1);
    UpdateItem();
}

void TeamSelectPanel::Update() {
    if (!Active() || !TeamCountText) return;
    TeamCountText->text =
        Ctx().localization().Number(TeamNum + 1) + " / " + Ctx().localization().Number(kTeams);
}

ScreenType TeamSelectPanel::Type() {
    return ScreenTypeOf<TeamSelectPanel>("TeamSelectPanel")
        .Handler("BtnLeft", &TeamSelectPanel::BtnLeft)
        .Handler("BtnRight", &TeamSelectPanel::BtnRight)
        .Field("TeamTitle", &TeamSelectPanel::TeamTitle)
        .Field("TeamIcon", &TeamSelectPanel::TeamIcon)
        .Field("TeamCountText", &TeamSelectPanel::TeamCountText)
        .Build();
}

}  // namespace Brivo::Kickline::UI
