/*
 * Decides whether two recordings are the same match, field by field and without any tolerance for
 * floating-point differences.
 */
#include "replay/MatchRecording.h"

namespace Brivo::Kickline::Replay {

bool MatchRecording::operator==(const MatchRecording& o) const {
    // The clock is compared member by member. A NaN in it, or in the match length, makes a
    // recording unequal even to itself.
    auto sameTime = [](const kl::Time& a, const kl::Time& b) {
        return a.time == b.time && a.deltaTime == b.deltaTime && a.unscaledTime == b.unscaledTime &&
               a.unscaledDeltaTime == b.unscaledDeltaTime && a.timeScale == b.timeScale &&
               a.fixedTime == b.fixedTime && a.frameCount == b.frameCount &&
               a.fixedBacklog == b.fixedBacklog;
    };
    // The list is written by hand, so a field added to MatchRecording is ignored by the comparison
    // until it is added here.
    return rules == o.rules && scene == o.scene && sides == o.sides && ball == o.ball &&
           field == o.field && level == o.level && matchType == o.matchType &&
           knockOut == o.knockOut && matchLength == o.matchLength && sameTime(time, o.time) &&
           random.seed == o.random.seed && random.draws == o.random.draws && frames == o.frames &&
           hash == o.hash;
}

}  // namespace Brivo::Kickline::Replay
