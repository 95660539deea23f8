#include "ui/SideDisplay.h"

#include <string>

#include "catalog/Content.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {

std::string TeamName(const Catalog::Team& team, const TextTable* texts) {
    return texts ? team.Names.Or(texts->Code(), team.Name) : team.Name;
}

void ShowSides(kl::Image* logo1, kl::Image* logo2, const std::array<kl::Text*, 2>& scores,
               const Catalog::Content& content, const Catalog::DataStorage& profile,
               const std::array<std::int32_t, 2>* score) {
    const auto& teams = content.m_Teams;
    if (logo1) logo1->sprite = teams[static_cast<std::size_t>(profile.Team1ID)].FlagImage;
    if (logo2) logo2->sprite = teams[static_cast<std::size_t>(profile.Team2ID)].FlagImage;
    if (!score) return;
    for (std::size_t side = 0; side < 2; ++side)
        if (scores[side]) scores[side]->text = std::to_string((*score)[side]);
}

}  // namespace Brivo::Kickline::UI
