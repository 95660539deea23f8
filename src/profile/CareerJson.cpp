/*
 * Turns a career record into JSON and back, on the footing that the stored text may be damaged or
 * edited by hand. Small readers check one value each and throw `Bad` with the reason; `Read`
 * catches it around each match, each team and the totals, so one wrong part costs only itself and
 * a line in `problems`. Matches are read first because the totals are checked against them and, if
 * wrong, counted again from them.
 */
#include "profile/CareerJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "catalog/Content.h"
#include "profile/MatchTypes.h"

namespace Brivo::Kickline::Catalog {
namespace {

using nlohmann::json;

// A stored value as a log line shows it: a hand-edited file may hold a long one.
std::string Shown(const json& v) {
    constexpr std::size_t kLongest = 60;
    // The cut is made on the dumped text, so strings are shown with their quotes and escapes.
    std::string text = v.dump();
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// Whatever is wrong with one part of the record; the reader names the part.
struct Bad {
    // The only exception `Read` catches. The JSON library's own exceptions would pass through it,
    // so the readers check a value's type before they convert it.
    std::string why;
};

// Reads a required whole number within `least` to `most`, both included. With bounds 0 and 2, a
// stored 5 gives "level = 5: must be 0 to 2"; a `most` of the largest 32-bit value is worded "or
// more" instead.
std::int32_t Int(const json& j, const char* key, std::int32_t least, std::int32_t most) {
    if (!j.contains(key)) throw Bad{std::string(key) + " is missing"};
    const json& v = j.at(key);
    if (!v.is_number_integer())
        throw Bad{std::string(key) + " = " + Shown(v) + ": not a whole number"};
    // Read wide first, so that a number such as 3000000000 is refused by the range check instead
    // of being narrowed to a different value.
    const auto n = v.get<long long>();
    if (n < least || n > most)
        throw Bad{
            std::string(key) + " = " + std::to_string(n) + ": must be " + std::to_string(least) +
            (most == std::numeric_limits<std::int32_t>::max() ? " or more"
                                                              : " to " + std::to_string(most))};
    return static_cast<std::int32_t>(n);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::array<std::int32_t, 2> Pair(const json& j, const char* key) {
    // A missing key becomes null, which fails the array test below and is reported as "= null".
    const json& v = j.contains(key) ? j.at(key) : json();
    // The order matters: the array and its size are checked before the elements are indexed, and
    // their types before they are converted.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
        v[0].get<long long>() < 0 || v[1].get<long long>() < 0 || v[0].get<long long>() > kMax ||
        v[1].get<long long>() > kMax)
        throw Bad{std::string(key) + " = " + Shown(v) + ": must be two whole numbers, 0 or more"};
    return {v[0].get<std::int32_t>(), v[1].get<std::int32_t>()};
}

bool KnownTeam(const std::string& name, const Content* content) {
    // Without a catalogue to compare with, any name but the empty one is accepted.
    if (!content) return !name.empty();
    return std::any_of(content->m_Teams.begin(), content->m_Teams.end(),
                       [&](const Team& t) { return t.Name == name; });
}

// "2027-01-03": the form the recorder writes.
bool IsDay(const std::string& s) {
    // The length test comes first, so the fixed positions used here and below exist in the string.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// A recording is a file of recordings/ itself: a bare name, never a path.
bool IsRecordingName(const std::string& s) {
    const std::string ext = ".klrec";
    // The name must be longer than the extension, so ".klrec" alone fails; a leading dot is
    // refused as well. "a.klrec" passes.
    return s.size() > ext.size() && s.compare(s.size() - ext.size(), ext.size(), ext) == 0 &&
           s.find_first_of("/\\") == std::string::npos && s.front() != '.';
}

// Builds one match or throws at the first wrong field, so a half-read match never reaches the
// record. A null `content` skips only the catalogue lookup.
CareerMatch ReadMatch(const json& j, const Content* content) {
    if (!j.is_object()) throw Bad{"not an object"};
    CareerMatch m;
    const json day = j.value("day", json());
    if (!day.is_string() || !IsDay(day.get<std::string>()))
        throw Bad{"day = " + Shown(day) + ": must be a day like \"2027-01-03\""};
    m.day = day.get<std::string>();
    m.kind = Int(j, "kind", MatchTypes::Friendly, MatchTypes::LaLiga);
    const json teams = j.value("teams", json());
    if (!teams.is_array() || teams.size() != 2 || !teams[0].is_string() || !teams[1].is_string())
        throw Bad{"teams = " + Shown(teams) + ": must be two team names"};
    for (std::size_t i = 0; i < 2; ++i) {
        m.teams[i] = teams[i].get<std::string>();
        if (!KnownTeam(m.teams[i], content))
            throw Bad{"team " + Shown(teams[i]) + " is not in the catalogue"};
    }
    m.score = Pair(j, "score");
    // An absent key means the match had no shoot-out, and the optional stays empty. When present,
    // 1-1 with penalties 4-3 passes, while 2-1 with any penalties or 1-1 with 4-4 does not.
    if (j.contains("penalties")) {
        m.penalties = Pair(j, "penalties");
        if (m.score[0] != m.score[1] || (*m.penalties)[0] == (*m.penalties)[1])
            throw Bad{"penalties = " + Shown(j.at("penalties")) +
                      ": a shoot-out follows a level score and has a winner"};
    }
    const json goals = j.value("goals", json::array());
    if (!goals.is_array()) throw Bad{"goals = " + Shown(goals) + ": must be a list"};
    std::array<std::int32_t, 2> counted{0, 0};
    for (const json& g : goals) {
        if (!g.is_array() || g.size() != 2 || !g[0].is_number_integer() ||
            !g[1].is_number_integer() || g[0].get<long long>() < 0 || g[0].get<long long>() > 1 ||
            g[1].get<long long>() < 0 || g[1].get<long long>() > kMax)
            throw Bad{"goal " + Shown(g) + ": must be [side 0 or 1, second 0 or more]"};
        CareerGoal goal{g[0].get<std::int32_t>(), g[1].get<std::int32_t>()};
        // `side` was checked to be 0 or 1 just above, which keeps this index within the two
        // counters.
        ++counted[static_cast<std::size_t>(goal.side)];
        m.goals.push_back(goal);
    }
    // The goal list must account for the score side by side: 2-1 needs two goals of side 0 and one
    // of side 1. `j.at("score")` cannot fail here, since `Pair` has already accepted that key.
    if (counted != m.score)
        throw Bad{"goals = " + Shown(goals) + ": do not make the score " + Shown(j.at("score"))};
    m.level = Int(j, "level", 0, 2);
    if (j.contains("recording")) {
        const json& r = j.at("recording");
        if (!r.is_string() || !IsRecordingName(r.get<std::string>()))
            throw Bad{"recording = " + Shown(r) + ": must be a file name of recordings/"};
        m.recording = r.get<std::string>();
    }
    return m;
}

CareerTally ReadTally(const json& j) {
    if (!j.is_object()) throw Bad{"not an object"};
    CareerTally t;
    t.played = Int(j, "played", 0, kMax);
    t.won = Int(j, "won", 0, kMax);
    t.drawn = Int(j, "drawn", 0, kMax);
    t.lost = Int(j, "lost", 0, kMax);
    t.goalsFor = Int(j, "goalsFor", 0, kMax);
    t.goalsAgainst = Int(j, "goalsAgainst", 0, kMax);
    // Summed in 64 bits, because three counts that each fit 32 bits can overflow together.
    if (static_cast<long long>(t.won) + t.drawn + t.lost != t.played)
        throw Bad{"won " + std::to_string(t.won) + ", drawn " + std::to_string(t.drawn) +
                  " and lost " + std::to_string(t.lost) + " do not make played " +
                  std::to_string(t.played)};
    return t;
}

json TallyJson(const CareerTally& t) {
    return {{"played", t.played}, {"won", t.won},           {"drawn", t.drawn},
            {"lost", t.lost},     {"goalsFor", t.goalsFor}, {"goalsAgainst", t.goalsAgainst}};
}

}  // namespace

// Writes the shape `Read` expects, so a key renamed here must be renamed there too. Penalties and
// the recording are left out when the match has none, and `ReadMatch` takes their absence to mean
// just that.
json CareerJson::Write(const CareerRecord& r) {
    json matches = json::array();
    for (const CareerMatch& m : r.Recent()) {
        json goals = json::array();
        // Each goal becomes a two-element array: side 0 scoring at second 75 is stored as [0, 75].
        for (const CareerGoal& g : m.goals)
            goals.push_back({g.side, g.second});
        json o = {{"day", m.day},     {"kind", m.kind}, {"teams", m.teams},
                  {"score", m.score}, {"goals", goals}, {"level", m.level}};
        if (m.penalties) o["penalties"] = *m.penalties;
        if (!m.recording.empty()) o["recording"] = m.recording;
        matches.push_back(std::move(o));
    }
    json teams = json::object();
    for (const auto& [name, tally] : r.Teams())
        teams[name] = TallyJson(tally);
    return {
        {"totals", TallyJson(r.Totals())}, {"cupsWon", r.CupsWon()}, {"longestRun", r.LongestRun()},
        {"currentRun", r.CurrentRun()},    {"teams", teams},         {"matches", matches}};
}

CareerJson::Reading CareerJson::Read(const std::string& text, const Content* content) {
    Reading out;
    // Empty text means there is no record yet: the result is a new one, without a problem line.
    if (text.empty()) return out;
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        out.problems.push_back("not a career record; starting a new one");
        return out;
    }
    std::deque<CareerMatch> recent;
    // Only a value of the wrong type is reported; a missing list simply reads as empty.
    if (j.contains("matches") && !j.at("matches").is_array())
        out.problems.push_back("matches = " + Shown(j.at("matches")) + ": not a list; dropped");
    const json matches = j.value("matches", json::array());
    // Only the newest kKept can be kept: older entries are not read (nor each logged).
    std::size_t first = 0;
    if (matches.is_array() && matches.size() > CareerRecord::kKept) {
        // The list runs from oldest to newest, so the surplus is skipped at the front: with five
        // more than `kKept` stored, reading starts at index 5.
        first = matches.size() - CareerRecord::kKept;
        out.problems.push_back("matches: " + std::to_string(matches.size()) +
                               " stored, more than the game keeps; the oldest " +
                               std::to_string(first) + " dropped");
    }
    if (matches.is_array())
        for (std::size_t i = first; i < matches.size(); ++i) {
            try {
                recent.push_back(ReadMatch(matches[i], content));
            } catch (const Bad& bad) {
                // The number counts from 1 in the stored list, skipped entries included, so it
                // points to the entry in the file.
                out.problems.push_back("match " + std::to_string(i + 1) + ": " + bad.why +
                                       "; dropped");
            }
        }

    std::map<std::string, CareerTally> teams;
    constexpr std::size_t kTeamLines = 3;
    std::size_t droppedTeams = 0;
    const json storedTeams = j.value("teams", json::object());
    if (storedTeams.is_object())
        for (const auto& [name, tally] : storedTeams.items()) {
            try {
                if (!KnownTeam(name, content)) throw Bad{"not in the catalogue"};
                // The right side is evaluated before `teams[name]` creates an entry, so a tally
                // that throws leaves no empty team behind.
                teams[name] = ReadTally(tally);
            } catch (const Bad& bad) {
                // One line each for the first few; a file of many gets one line more.
                if (++droppedTeams <= kTeamLines)
                    out.problems.push_back("team " + Shown(json(name)) + ": " + bad.why +
                                           "; dropped");
            }
        }
    // Ten dropped teams give three lines of their own and one saying "7 more".
    if (droppedTeams > kTeamLines)
        out.problems.push_back("teams: " + std::to_string(droppedTeams - kTeamLines) +
                               " more team tallies dropped");

    // The totals and the runs hang together; when any is wrong they are counted again from the
    // matches kept, so the screen never shows more wins than matches.
    CareerTally totals;
    std::int32_t cups = 0, longest = 0, current = 0;
    try {
        // Missing totals become an empty object, which fails on "played is missing" and so leads
        // to the recount below.
        totals = ReadTally(j.value("totals", json::object()));
        // Played may exceed the matches kept, since old matches leave the list but stay in the
        // totals; it can never be less.
        if (static_cast<std::size_t>(totals.played) < recent.size())
            throw Bad{"played " + std::to_string(totals.played) + " is fewer than the " +
                      std::to_string(recent.size()) + " matches kept"};
        cups = Int(j, "cupsWon", 0, kMax);
        // Each bound comes from the value before it: with 5 wins the longest run is at most 5, and
        // if that run is 3 the current one is at most 3. The reading order must therefore stay.
        longest = Int(j, "longestRun", 0, totals.won);
        current = Int(j, "currentRun", 0, longest);
    } catch (const Bad& bad) {
        out.problems.push_back("totals: " + bad.why + "; counted again from the " +
                               std::to_string(recent.size()) + " matches kept");
        // Replaying the kept matches, oldest first, through a fresh record rebuilds totals and
        // runs together, overwriting whatever the failed attempt had already read.
        CareerRecord again;
        for (const CareerMatch& m : recent)
            again.Add(m);
        totals = again.Totals();
        longest = again.LongestRun();
        current = again.CurrentRun();
        // Cups are not taken from the recount: the stored number is used if it is valid by itself,
        // and otherwise the count is 0.
        if (j.contains("cupsWon") && j.at("cupsWon").is_number_integer() &&
            j.at("cupsWon").get<long long>() >= 0 && j.at("cupsWon").get<long long>() <= kMax)
            cups = j.at("cupsWon").get<std::int32_t>();
    }
    out.record.Restore(totals, std::move(teams), std::move(recent), cups, longest, current);
    return out;
}

}  // namespace Brivo::Kickline::Catalog
