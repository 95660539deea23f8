#include "tournament/LeagueJson.h"

#include "tournament/LeagueControl.h"

namespace Brivo::Kickline::Catalog {

// The fields in declaration order (nlohmann::json sorts its keys; the list order documents).
#define KL_FIELD(name) out[#name] = d.name

nlohmann::json ToJson(const LeagueControl& d) {
    nlohmann::json out = nlohmann::json::object();
    KL_FIELD(HaveSavedWorldCup2022);
    KL_FIELD(WorldCup2022_Level);
    KL_FIELD(WorldCup2022_PlayerTeamID);
    KL_FIELD(WorldCup2022_TeamID1);
    KL_FIELD(WorldCup2022_TeamID2);
    KL_FIELD(WorldCup2022_Teams1);
    KL_FIELD(WorldCup2022_Teams2);
    KL_FIELD(WorldCup2022_Teams3);
    KL_FIELD(WorldCup2022_Teams4);
    KL_FIELD(WorldCup2022_Eliminated);
    KL_FIELD(Matches);
    return out;
}

#undef KL_FIELD

}  // namespace Brivo::Kickline::Catalog
