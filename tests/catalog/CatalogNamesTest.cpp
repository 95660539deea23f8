/*
 * Adds names in other languages to a catalogue and checks which name is then shown. A names file
 * is an object of sections, each mapping an entry's English name to its translation, so the
 * entries must exist before ParseCatalogNames runs. It is called once per language on the same
 * Content, and UI::TeamName later picks by the interface language. Bad input must end in a
 * CatalogError that starts with the file's name.
 */
#include "catalog/CatalogNames.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "catalog/CatalogLoader.h"
#include "ui/SideDisplay.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::Catalog {
namespace {

using nlohmann::json;

/// Two teams (one player each), a ball, a pitch and a fixture, named in English only.
Content Small() {
    // Built field by field, without ParseCatalog, so the minimum of 32 teams does not apply.
    Content c;
    for (const char* name : {"Iran", "Wales"}) {
        Team t;
        t.Name = name;
        Player p;
        p.PlayerName = std::string(name) + " Star";
        t.Players.push_back(p);
        c.m_Teams.push_back(t);
    }
    c.m_Balls.push_back({});
    c.m_Balls[0].m_EnglishTitle = "Classic";
    c.m_Fields.push_back({});
    c.m_Fields[0].Name = "Day Stadium";
    c.m_DailyMatches.push_back({});
    c.m_DailyMatches[0].m_EnglishTitle = "Iran vs Wales";
    return c;
}

TEST(CatalogNames, EachLanguageNamesEntriesByTheirEnglishName) {
    Content c = Small();
    ParseCatalogNames(c,
                      {{"m_Teams", {{"Iran", "ir-fa"}, {"Wales", "wa-fa"}}},
                       {"Players", {{"Iran Star", "star-fa"}}},
                       {"m_Balls", {{"Classic", "ball-fa"}}},
                       {"m_Fields", {{"Day Stadium", "day-fa"}}},
                       {"m_DailyMatches", {{"Iran vs Wales", "fixture-fa"}}}},
                      "FA/catalog.json", "FA");
    // A second language adds to the first and may leave out sections and entries: Wales gets no
    // German name here.
    ParseCatalogNames(c, {{"m_Teams", {{"Iran", "Iran-de"}}}}, "DE/catalog.json", "DE");
    EXPECT_EQ(c.m_Teams[0].FarsiName(), "ir-fa");
    EXPECT_EQ(c.m_Teams[0].Players[0].FarsiName(), "star-fa");
    // A player the names file does not list has an empty name; FarsiName() does not fall back to
    // the English one.
    EXPECT_EQ(c.m_Teams[1].Players[0].FarsiName(), "");
    EXPECT_EQ(c.m_Balls[0].m_Title(), "ball-fa");
    EXPECT_EQ(c.m_Fields[0].FarsiName(), "day-fa");
    EXPECT_EQ(c.m_DailyMatches[0].m_Title(), "fixture-fa");
    EXPECT_EQ(TeamsWithoutName(c, "DE"), std::vector<std::string>{"Wales"});
    EXPECT_TRUE(TeamsWithoutName(c, "FA").empty());

    // The name rule: the interface language's name, else the English one.
    const struct {
        const char* language;
        std::size_t team;
        const char* shown;
    } cases[] = {{"FA", 0, "ir-fa"},
                 {"DE", 0, "Iran-de"},
                 {"DE", 1, "Wales"},
                 {"EN", 0, "Iran"},
                 {"JA", 1, "Wales"}};
    for (const auto& k : cases) {
        // The table carries a language and no texts. DE has no name for team 1 and no JA names
        // were loaded, so both of those cases show Wales.
        const UI::TextTable texts(k.language, {});
        EXPECT_EQ(UI::TeamName(c.m_Teams[k.team], &texts), k.shown) << k.language << k.team;
    }
    EXPECT_EQ(UI::TeamName(c.m_Teams[0], nullptr), "Iran");
}

TEST(CatalogNames, ABadNamesFileIsNamedWithTheEntry) {
    Content twins = Small();
    twins.m_Teams[1].Name = "Iran";
    const struct {
        const char* name;
        json root;
        const char* message;
        Content content;
    } cases[] = {
        {"NotAnObject", json::array(), "must be an object of sections", Small()},
        {"UnknownSection", {{"m_Team", json::object()}}, "unknown section \"m_Team\"", Small()},
        {"SectionNotAnObject", {{"m_Teams", json::array()}}, "m_Teams must be an object", Small()},
        {"NoSuchTeam",
         {{"m_Teams", {{"Irn", "x"}}}},
         "m_Teams: \"Irn\" is no entry of the catalogue",
         Small()},
        {"NotAText",
         {{"m_Teams", {{"Iran", 3}}}},
         "m_Teams: \"Iran\" must be a non-empty text",
         Small()},
        {"EmptyText", {{"m_Balls", {{"Classic", ""}}}}, "must be a non-empty text", Small()},
        {"TwoEntriesOneName",
         {{"m_Teams", {{"Iran", "x"}}}},
         "m_Teams: \"Iran\" is the English name of two entries",
         twins},
    };
    // Copied by value because the table is const, while ParseCatalogNames needs a Content it can
    // write names into.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ParseCatalogNames(c.content, c.root, "Languages/FA/catalog.json", "FA");
            ADD_FAILURE() << "accepted";
        } catch (const CatalogError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("Languages/FA/catalog.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

// A catalogue written before the names moved says where they go now.
TEST(CatalogNames, APersianNameLeftInTheCatalogueSaysWhereItBelongs) {
    // 32 teams satisfy the minimum, so the count raises no error ahead of team 5. The document has
    // no balls, fields or fixtures, so the expected message also depends on teams being checked
    // before those are missed.
    json teams = json::array();
    for (int i = 0; i < 32; ++i)
        teams.push_back({{"Name", "Team" + std::to_string(i)},
                         {"Players", {{{"m_BodyPrefab", "Body"}}}},
                         {"KitColor", {"#FF0000", "#0000FF"}},
                         {"FlagImage", "flag"}});
    teams[5]["FarsiName"] = "x";
    try {
        ParseCatalog({{"m_Teams", teams}}, "catalog.json");
        ADD_FAILURE() << "accepted";
    } catch (const CatalogError& e) {
        // what() returns a char pointer, which EXPECT_EQ would compare as an address; EXPECT_STREQ
        // compares the characters.
        EXPECT_STREQ(e.what(),
                     "catalog.json: m_Teams[5] (Team5): \"FarsiName\" belongs in the language's "
                     "names file (Languages/FA/catalog.json)");
    }
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
