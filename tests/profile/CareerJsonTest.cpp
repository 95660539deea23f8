/*
 * Checks how a player's career is written to JSON and read back, first directly and then through
 * the profile and its settings store. Most tests write a good record, damage one part of the JSON
 * and read it again with a catalogue that knows two teams. Reading returns both a record and a
 * list of problem lines, so damage costs the bad part and a line, not the whole career. The
 * profile tests add that these lines reach the log and that the store receives the repaired
 * record.
 */
#include "profile/CareerJson.h"

#include <gtest/gtest.h>

#include <string>

#include "catalog/Content.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"

namespace {

namespace Catalog = Brivo::Kickline::Catalog;
using nlohmann::json;

// Team names in a record are looked up here, so names other than these two count as unknown.
// Callers keep the result in a local, because Read and the profile take its address.
Catalog::Content TwoTeams() {
    Catalog::Content content;
    content.m_Teams.resize(2);
    content.m_Teams[0].Name = "Iran";
    content.m_Teams[1].Name = "Qatar";
    content.m_Balls.resize(2);
    content.m_Fields.resize(2);
    return content;
}

// Two matches as the game writes them: a 2-1 win with a recording, then a cup draw won on
// penalties.
Catalog::CareerRecord TwoMatches() {
    Catalog::CareerRecord record;
    Catalog::CareerMatch win;
    win.day = "2027-01-02";
    win.teams = {"Iran", "Qatar"};
    win.score = {2, 1};
    // The first number of a goal is the side that scored, 0 or 1. Sides 0, 1, 0 make the score
    // 2-1, and reading rejects goals that don't add up to the score.
    win.goals = {{0, 5}, {1, 17}, {0, 39}};
    win.level = 2;
    win.recording = "match-20270102T101010Z-001.klrec";
    record.Add(win);
    Catalog::CareerMatch cup;
    cup.day = "2027-01-03";
    cup.kind = 1;
    cup.teams = {"Qatar", "Iran"};
    cup.score = {0, 0};
    // A level score with penalties 5-4 counts as a win for the first side, so the record's totals
    // are played 2, won 2, drawn 0 and its longest run is 2. Cases below depend on these numbers.
    cup.penalties = std::array<std::int32_t, 2>{5, 4};
    record.Add(cup);
    // Adding a cup match doesn't count a cup; that takes this separate call.
    record.AddCup();
    return record;
}

TEST(CareerJson, WhatIsWrittenReadsBackTheSame) {
    const auto content = TwoTeams();
    const Catalog::CareerRecord record = TwoMatches();
    const auto reading =
        Catalog::CareerJson::Read(Catalog::CareerJson::Write(record).dump(), &content);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
    EXPECT_EQ(reading.record, record);
}

// One damaged place in the JSON from TwoMatches and what must be left after reading it. The line
// is searched for as a part of the problem text, so it may leave out the beginning or the end.
struct BadCase {
    const char* name;
    const char* pointer;  // into the written record
    json value;
    const char* line;  // what the one problem says
    std::size_t matchesLeft;
    std::int32_t playedAfter;  // the totals after the load
};

class CareerLoadChecks : public ::testing::TestWithParam<BadCase> {};

// A stored part the game could not have written is dropped alone, named in one line; the
// totals never show more than was played.
TEST_P(CareerLoadChecks, DropOnlyTheBadPartWithOneLine) {
    const auto& c = GetParam();
    const auto content = TwoTeams();
    json stored = Catalog::CareerJson::Write(TwoMatches());
    // Writing through a JSON pointer replaces an existing value or adds a missing member, so the
    // same line can spoil a score and add a team tally that was never there.
    stored[json::json_pointer(c.pointer)] = c.value;
    const auto reading = Catalog::CareerJson::Read(stored.dump(), &content);
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_NE(reading.problems[0].find(c.line), std::string::npos) << reading.problems[0];
    EXPECT_EQ(reading.record.Recent().size(), c.matchesLeft);
    // Totals are stored apart from the list of matches: a dropped match shortens the list to 1,
    // but played stays 2.
    EXPECT_EQ(reading.record.Totals().played, c.playedAfter);
    const auto& t = reading.record.Totals();
    EXPECT_EQ(t.won + t.drawn + t.lost, t.played);
    EXPECT_LE(reading.record.LongestRun(), t.won);
    EXPECT_EQ(reading.record.CupsWon(), 1) << "the cups stay";
}

// Pointers count matches from 0 and problem lines from 1, so /matches/1 is reported as match 2.
// Totals must agree in themselves and with the list: won 7, drawn 0, lost 0 makes 7 and not 2, so
// they are counted again from the kept matches. A team's tally has the same rule: 1 + 0 + 5 is not
// played 1. GoogleTest needs case names that are unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Parts, CareerLoadChecks,
    ::testing::Values(
        BadCase{"UnknownTeam", "/matches/0/teams/1", "Atlantis",
                "match 1: team \"Atlantis\" is not in the catalogue; dropped", 1, 2},
        BadCase{"NegativeScore", "/matches/1/score", json::array({-1, 0}),
                "match 2: score = [-1,0]", 1, 2},
        BadCase{"GoalsNotTheScore", "/matches/0/score", json::array({3, 1}),
                "match 1: goals = [[0,5],[1,17],[0,39]]: do not make the score [3,1]", 1, 2},
        BadCase{"ShootOutAfterAWin", "/matches/0/penalties", json::array({3, 2}),
                "match 1: penalties = [3,2]", 1, 2},
        BadCase{"UnknownKind", "/matches/1/kind", 9, "match 2: kind = 9: must be 0 to 5", 1, 2},
        BadCase{"BadDay", "/matches/0/day", "yesterday", "match 1: day = \"yesterday\"", 1, 2},
        BadCase{"RecordingOutsideTheShelf", "/matches/0/recording", "../settings.json",
                "match 1: recording = \"../settings.json\"", 1, 2},
        BadCase{"LevelPastHard", "/matches/0/level", 3, "match 1: level = 3: must be 0 to 2", 1, 2},
        BadCase{"MoreWinsThanPlayed", "/totals/won", 7,
                "totals: won 7, drawn 0 and lost 0 do not make played 2; counted again from the "
                "2 matches kept",
                2, 2},
        BadCase{"NegativeCount", "/totals/goalsFor", -4, "totals: goalsFor = -4: must be 0 or more",
                2, 2},
        BadCase{"FewerPlayedThanKept", "/totals",
                json{{"played", 1},
                     {"won", 1},
                     {"drawn", 0},
                     {"lost", 0},
                     {"goalsFor", 2},
                     {"goalsAgainst", 1}},
                "totals: played 1 is fewer than the 2 matches kept", 2, 2},
        BadCase{"RunLongerThanTheWins", "/longestRun", 9, "totals: longestRun = 9: must be 0 to 2",
                2, 2},
        BadCase{"TeamNotInTheCatalogue", "/teams/Atlantis",
                json{{"played", 1},
                     {"won", 1},
                     {"drawn", 0},
                     {"lost", 0},
                     {"goalsFor", 1},
                     {"goalsAgainst", 0}},
                "team \"Atlantis\": not in the catalogue; dropped", 2, 2},
        BadCase{"TeamMoreLostThanPlayed", "/teams/Iran/lost", 5,
                "team \"Iran\": won 1, drawn 0 and lost 5 do not make played 1", 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The first text is broken JSON; the other two are valid JSON but not an object. All three give an
// empty record and one problem, while empty text gives no problem, because nothing has been saved
// yet.
TEST(CareerJson, TextThatIsNoRecordStartsANewCareer) {
    const auto content = TwoTeams();
    for (const char* text : {"{", "[1,2]", "\"Career\""}) {
        const auto reading = Catalog::CareerJson::Read(text, &content);
        ASSERT_EQ(reading.problems.size(), 1u) << text;
        EXPECT_EQ(reading.record, Catalog::CareerRecord{}) << text;
    }
    EXPECT_TRUE(Catalog::CareerJson::Read("", &content).problems.empty()) << "a first run";
}

// Through the profile: the line goes to the log once, the rest of the profile loads, and the
// store keeps what was left so the next load is quiet.
TEST(CareerJson, ProfileLoadDropsABadMatchOnceAndKeepsTheRest) {
    const auto content = TwoTeams();
    kl::SettingsStore store;
    json stored = Catalog::CareerJson::Write(TwoMatches());
    stored["matches"][0]["teams"][0] = "Atlantis";
    store.SetString(Catalog::CareerJson::kCareerKey, stored.dump());
    store.SetInt("Coin", 70);
    kl::Log log{kl::Log::Sink{}};
    Catalog::DataStorage profile(&store, nullptr);
    // The catalogue and the log are set before LoadData, which needs the first to recognise the
    // unknown team and the second to report it.
    profile.m_Contents = &content;
    profile.m_Log = &log;
    profile.LoadData();

    EXPECT_EQ(profile.Coin, 70);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "profile: Career match 1: team \"Atlantis\" is not in the catalogue; dropped");
    ASSERT_EQ(profile.Career.Recent().size(), 1u);
    EXPECT_EQ(profile.Career.Recent()[0].day, "2027-01-03");
    // The one match left and the two played differ on purpose: dropping a match from the list
    // doesn't take it out of the totals.
    EXPECT_EQ(profile.Career.Totals().played, 2) << "the totals counted it already";

    profile.LoadData();
    EXPECT_EQ(log.Lines().size(), 1u) << "the store was given what is left";
    EXPECT_EQ(profile.Career.Recent().size(), 1u);
}

TEST(CareerJson, ProfileSavesTheCareerAndANumberInItsPlaceIsNoCareer) {
    const auto content = TwoTeams();
    kl::SettingsStore store;
    Catalog::DataStorage saved(&store, nullptr);
    saved.Career = TwoMatches();
    saved.SaveData();
    Catalog::DataStorage loaded(&store, nullptr);
    loaded.m_Contents = &content;
    loaded.LoadData();
    EXPECT_EQ(loaded.Career, saved.Career);

    // The same key now holds a number instead of text. The profile still has the career from the
    // load above, so the empty career expected below shows that a failed read replaces the old one
    // in memory.
    store.SetInt(Catalog::CareerJson::kCareerKey, 12);
    kl::Log log{kl::Log::Sink{}};
    loaded.m_Log = &log;
    loaded.LoadData();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "profile: Career = 12: a number, not a career record; starting a new one");
    EXPECT_EQ(loaded.Career, Catalog::CareerRecord{});
}

// A hand-edited file with a flood of entries costs a few lines, not one per entry: only the
// newest matches can be kept, and long values are cut in the line.
TEST(CareerJson, AFloodOfStoredEntriesIsReadInAFewLines) {
    const auto content = TwoTeams();
    json stored = Catalog::CareerJson::Write(TwoMatches());
    json bad = stored["matches"][0];
    // An unknown name 5000 characters long makes each copy of this match bad and would make a very
    // long line if it were quoted whole.
    bad["teams"][1] = std::string(5000, 'x');
    stored["matches"] = json::array();
    for (int i = 0; i < 500; ++i)
        stored["matches"].push_back(bad);
    for (int i = 0; i < 40; ++i)
        stored["teams"]["Atlantis" + std::to_string(i)] = stored["totals"];
    // The totals are kept consistent, 2 won + 598 drawn + 0 lost = 600 played, so that they add no
    // problem line of their own.
    stored["totals"]["played"] = 600;
    stored["totals"]["drawn"] = 598;

    const auto reading = Catalog::CareerJson::Read(stored.dump(), &content);
    // One line for the size of the list, at most one for each match that can be kept, and four for
    // the team tallies. With twenty kept that is 25 lines for 540 bad entries.
    EXPECT_LE(reading.problems.size(), 1u + Catalog::CareerRecord::kKept + 4u);
    for (const std::string& line : reading.problems)
        EXPECT_LT(line.size(), 200u) << line;
    EXPECT_NE(reading.problems[0].find("500 stored"), std::string::npos) << reading.problems[0];
    EXPECT_NE(reading.problems.back().find("more team tallies dropped"), std::string::npos)
        << reading.problems.back();
    EXPECT_TRUE(reading.record.Recent().empty());
    EXPECT_EQ(reading.record.Teams().count("Iran"), 1u);
}

}  // namespace
