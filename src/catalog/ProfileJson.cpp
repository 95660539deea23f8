/*
 * Dumps the profile and the league state as JSON objects, one entry per listed member. Both
 * overloads share a macro that uses the member's name as the key and expects locals called `out`
 * and `d`. Nothing is written back to the source objects.
 */
#include "catalog/ProfileJson.h"

#include "catalog/DataStorage.h"
#include "tournament/LeagueControl.h"

namespace Brivo::Kickline::Catalog {

// The fields in declaration order (nlohmann::json sorts its keys; the list order documents).
#define KL_FIELD(name) out[#name] = d.name

// Stored and transient fields are dumped alike. The list is written by hand, so a new member shows
// up only once it has a line here, and renaming a member renames its key in the output.
nlohmann::json ToJson(const DataStorage& d) {
    nlohmann::json out = nlohmann::json::object();
    KL_FIELD(Mute);
    KL_FIELD(m_FirstTimeInGame);
    KL_FIELD(VideoCountSeen);
    KL_FIELD(LastDayVideoSeen);
    KL_FIELD(PersianLeagueEnable);
    KL_FIELD(ChampionsLeagueEnable);
    KL_FIELD(PremierLeagueEnable);
    KL_FIELD(LaLigaEnable);
    KL_FIELD(PersianLeagueEnableByVideo);
    KL_FIELD(ChampionsLeagueEnableByVideo);
    KL_FIELD(PremierLeagueEnableByVideo);
    KL_FIELD(LaLigaEnableByVideo);
    KL_FIELD(PlayerScore);
    KL_FIELD(PlayerTeamNum);
    KL_FIELD(Team1ID);
    KL_FIELD(Team2ID);
    KL_FIELD(Team1Kit);
    KL_FIELD(Team2Kit);
    KL_FIELD(Team1Control);
    KL_FIELD(Team2Control);
    KL_FIELD(PlayerTeamFormation);
    KL_FIELD(PlayerTeamPositions);
    KL_FIELD(PlayedCupMatch);
    KL_FIELD(m_IsChampion);
    KL_FIELD(MatchType);
    KL_FIELD(WinCupTeam);
    KL_FIELD(TutModeEnabled);
    KL_FIELD(MatchMaxTime);
    KL_FIELD(LastDailyMatch_Year);
    KL_FIELD(DailyMatch_Year);
    KL_FIELD(DailyMatch);
    KL_FIELD(DifficultyLevel);
    KL_FIELD(CameraDistance);
    KL_FIELD(CameraAngle);
    KL_FIELD(CameraMovement);
    KL_FIELD(Coin);
    KL_FIELD(Level);
    KL_FIELD(Ball);
    KL_FIELD(Field);
    // Becomes an array of true/false, unlike the settings store, which keeps a 1/0 entry per
    // index.
    KL_FIELD(Unlocks_Balls);
    KL_FIELD(Unlocks_Fields);
    KL_FIELD(MuteMusic);
    return out;
}

// Same scheme for the saved World Cup and its matches; `d` is now the league state, which is why
// the macro stays defined until after this function.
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
