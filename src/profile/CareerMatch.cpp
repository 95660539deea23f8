/*
 * Counts a match by its Winner, so a 1-1 won 4-3 on penalties adds a win but one goal each way.
 */
#include "profile/CareerMatch.h"

namespace Brivo::Kickline::Catalog {

void CareerTally::Count(const CareerMatch& match) {
    ++played;
    const int winner = match.Winner();
    if (winner == 0)
        ++won;
    else if (winner == 1)
        ++lost;
    else
        ++drawn;
    goalsFor += match.score[0];
    goalsAgainst += match.score[1];
}

}  // namespace Brivo::Kickline::Catalog
