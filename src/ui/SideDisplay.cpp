/*
 * Shared drawing of the two sides for the match screens: teams are looked up from the content and
 * the profile, then written into the widgets the caller passes in.
 */
#include "ui/SideDisplay.h"

#include <string>

#include "catalog/Content.h"
#include "platform/core/Context.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "profile/MatchSides.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {

std::string TeamName(const Catalog::Team& team, const TextTable* texts) {
    // With no text table there is no language code to look up, so the team's plain Name is used.
    return texts ? team.Names.Or(texts->Code(), team.Name) : team.Name;
}

void ShowSides(kl::Image* logo1, kl::Image* logo2, const std::array<kl::Text*, 2>& scores,
               const Catalog::Content& content, const Catalog::DataStorage& profile,
               const std::array<std::int32_t, 2>* score) {
    const Catalog::Team* team1 = Catalog::SideTeam(content, profile, 1);
    const Catalog::Team* team2 = Catalog::SideTeam(content, profile, 2);
    if (logo1 && team1) logo1->sprite = team1->FlagImage;
    if (logo2 && team2) logo2->sprite = team2->FlagImage;
    if (!score) return;
    // The array index is the side number less one, so scores[0] belongs to team1. Digits go
    // through each text's own localization.
    for (std::size_t side = 0; side < 2; ++side)
        if (scores[side])
            scores[side]->text = scores[side]->Ctx().localization().Number((*score)[side]);
}

}  // namespace Brivo::Kickline::UI
