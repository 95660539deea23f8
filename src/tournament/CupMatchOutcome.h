#pragma once

#include <vector>

namespace Brivo::Kickline::Catalog {

/// Where a World Cup result leaves the player's team.
enum class CupStep {
    NextStage,   ///< through before the final (on goals or penalties): the next stage's bracket
    Eliminated,  ///< lost on goals or on penalties: out, and the stored cup is closed
    Champion,    ///< the final won (on goals or penalties): the cup is the player's
};

/// A save a World Cup result makes due: the cup's own state or the profile.
enum class CupSave { League, Profile };

/// What `LeagueControl::HandleMatchEnd_WorldCup2022` made of a result, for the screen that
/// handed it over: the cup's state and the profile's fields are already changed; the screen
/// steps of `step` and the saves in `saves` are the caller's to take, in that order of saves.
struct CupMatchOutcome {
    CupStep step = CupStep::NextStage;
    bool playedCupMatch = false;  ///< the profile's `PlayedCupMatch` was set to true
    bool champion = false;        ///< the profile's `m_IsChampion` was set to true
    std::vector<CupSave> saves;   ///< due, in the order the cup's rules ask for them
};

}  // namespace Brivo::Kickline::Catalog
