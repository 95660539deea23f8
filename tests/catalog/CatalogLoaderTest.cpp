/*
 * Takes a catalogue from JSON text to resolved template references and checks each stage. One
 * valid catalogue built in code is the starting point: tests spoil or extend it, then compare the
 * loaded Content or the error text. File tests write it to a temporary directory and go through
 * LoadCatalog, while the in-memory ones hand ParseCatalog a label in place of a path.
 * ResolveTemplates runs on content already parsed, because loading stores template names and
 * leaves their pointers null.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TempDir.h"
#include "catalog/CatalogLoader.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace Brivo::Kickline::Catalog {
namespace {

using nlohmann::json;

/// The smallest catalogue that passes every check: 32 teams, 2 balls, 2 fields, 30 fixtures.
json ValidCatalogue() {
    json teams = json::array();
    for (int i = 0; i < 32; ++i) {
        const std::string name = "Team" + std::to_string(i);
        // In Players the innermost braces are a key with its value, the next pair makes the player
        // object, and the outer pair makes the array of one. With one pair fewer, Players would be
        // an object.
        teams.push_back({{"Name", name},
                         {"Players", {{{"m_BodyPrefab", "Body_" + std::to_string(i)}}}},
                         {"KitColor", {"#FF0000", "#0000FF"}},
                         {"FlagImage", "flag_" + std::to_string(i)}});
    }
    json daily = json::array();
    // Fixture i plays team i against team i + 1, so the last one, 29, names team 30 and stays
    // below the 32 teams.
    for (int i = 0; i < 30; ++i)
        daily.push_back({{"m_EnglishTitle", "Fixture" + std::to_string(i)},
                         {"m_Team1", i},
                         {"m_Team2", i + 1}});
    return {{"m_Teams", teams},
            {"m_Balls",
             {{{"m_EnglishTitle", "Classic"}, {"m_Prefab", "BallClassic"}, {"m_Icon", "ball_a"}},
              {{"m_EnglishTitle", "Golden"}, {"m_Prefab", "BallGold"}, {"m_Icon", "ball_b"}}}},
            {"m_Fields",
             {{{"Name", "Day Stadium"}, {"Icon", "pitch_day"}},
              {{"Name", "Night Stadium"}, {"Icon", "pitch_night"}}}},
            {"m_DailyMatches", daily}};
}

class CatalogFileTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& text) const {
        const auto file = m_Dir / "catalog.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path goes back to a caller that reads the file.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // A bare string literal converts to both std::string and json, which would make the call
    // ambiguous, so tests that write raw text wrap it in std::string first.
    std::filesystem::path Write(const json& data) const { return Write(data.dump()); }

    /// The message of the CatalogError that loading `file` throws (fails the test otherwise).
    static std::string ErrorOf(const std::filesystem::path& file) {
        // An exception of another type is not caught here and fails the test in googletest. When
        // nothing is thrown, the failure is recorded and an empty string goes back, so the
        // caller's own comparison still runs.
        try {
            LoadCatalog(file);
        } catch (const CatalogError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no CatalogError for " << file;
        return {};
    }

    // Must stay above m_Dir: members are initialised in the order they are declared, and m_Dir
    // calls Path() on this one.
    const kl::test::TempDir m_Temp;
    const std::filesystem::path m_Dir = m_Temp.Path();
};

TEST_F(CatalogFileTest, ValidCatalogueLoadsWithDefaultsForOmittedFields) {
    json data = ValidCatalogue();
    // Covers both colour forms and lower-case digits: the last two digits of #ff000080 are alpha,
    // 0x80 = 128, hence 128/255 below, while #00ff00 has no alpha and comes out opaque.
    data["m_Teams"][0]["KitColor"] = {"#ff000080", "#00ff00"};
    const Content c = LoadCatalog(Write(data));

    ASSERT_EQ(c.m_Teams.size(), 32u);
    ASSERT_EQ(c.m_Balls.size(), 2u);
    ASSERT_EQ(c.m_Fields.size(), 2u);
    ASSERT_EQ(c.m_DailyMatches.size(), 30u);

    const Team& t = c.m_Teams[0];
    EXPECT_EQ(t.Name, "Team0");
    EXPECT_EQ(t.GroupNum, 1);
    EXPECT_FALSE(t.LaLiga);
    EXPECT_FALSE(t.PremierLeague);
    EXPECT_EQ(t.TeamType, TeamTypes::Club);
    EXPECT_TRUE(t.KitIcons.empty());
    ASSERT_EQ(t.KitColor.size(), 2u);
    EXPECT_EQ(t.KitColor[0], (kl::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    EXPECT_EQ(t.KitColor[1], (kl::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(t.KitShorts.empty());
    EXPECT_TRUE(t.KitSocks.empty());

    const Player& p = t.Players.at(0);
    EXPECT_EQ(p.m_BodyPrefab.name, "Body_0");
    EXPECT_EQ(p.m_BodyPrefab.resolved, nullptr);
    EXPECT_FLOAT_EQ(p.DeffaultPower, 0.4f);
    EXPECT_EQ(p.Number, 0);

    EXPECT_EQ(c.m_Balls[0].m_Title(), "none");
    EXPECT_EQ(c.m_Fields[1].SceneName, "");
    EXPECT_EQ(c.m_DailyMatches[29].m_Team2, 30);
    EXPECT_EQ(c.m_DailyMatches[29].m_Reward, 100);
    EXPECT_EQ(c.m_DailyMatches[0].m_Title(), "none");
    EXPECT_TRUE(c.m_MenuList.empty());
    EXPECT_TRUE(c.BallKickParticle.name.empty());
}

TEST_F(CatalogFileTest, MissingFileNamesTheFile) {
    const auto file = m_Dir / "absent.json";
    const std::string message = ErrorOf(file);
    EXPECT_EQ(message, file.string() + ": cannot open file");
}

TEST_F(CatalogFileTest, BadJsonNamesTheFileAndTheParseError) {
    const auto file = Write(std::string(R"({"m_Teams": [)"));
    const std::string message = ErrorOf(file);
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix. The
    // detail after it is the parser's wording and is not compared in full.
    EXPECT_EQ(message.rfind(file.string() + ": invalid JSON: ", 0), 0u) << message;
    EXPECT_NE(message.find("parse error"), std::string::npos) << message;
}

TEST_F(CatalogFileTest, NumberTooBigForAnyTypeNamesTheFile) {
    // 1e400 is valid JSON syntax but beyond the largest double, about 1.8e308. nlohmann::json
    // throws out_of_range for it and not parse_error, so catching parse_error alone would let it
    // escape without becoming a CatalogError.
    const auto file = Write(std::string(R"({"m_Teams": [{"GroupNum": 1e400}]})"));
    const std::string message = ErrorOf(file);
    EXPECT_EQ(message.rfind(file.string() + ": invalid JSON: ", 0), 0u) << message;
}

TEST_F(CatalogFileTest, DirectoryInPlaceOfTheFileIsSaidToBeOne) {
    const auto dir = m_Dir / "catalog.json";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(ErrorOf(dir), dir.string() + ": is a directory, not a file");
}

// One way to spoil the valid catalogue. breakIt edits the document in place and should leave a
// single fault, because the test compares the whole message and a second fault could be reported
// first.
struct BrokenCase {
    const char* name;
    std::function<void(json&)> breakIt;
    const char* message;  // expected text after "<file>: "
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenCatalogueTest : public CatalogFileTest,
                            public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenCatalogueTest, FailsNamingTheEntry) {
    json data = ValidCatalogue();
    GetParam().breakIt(data);
    const auto file = Write(data);
    EXPECT_EQ(ErrorOf(file), file.string() + ": " + GetParam().message);
}

// An entry is named by its index and, where it has a readable name, by that too: m_Teams[3]
// (Team3). NameNotAString sets the name to 12, so its message has the index alone. Several cases
// sit one step outside a limit: 31 teams where 32 are needed, 2147483648 where a 32-bit integer
// ends at 2147483647, team index 32 where the last is 31.
const BrokenCase kBrokenCases[] = {
    {"RootNotAnObject", [](json& d) { d = json::array(); }, "must be a JSON object"},
    {"TooFewTeams", [](json& d) { d["m_Teams"].erase(31); },
     "m_Teams needs at least 32 teams (has 31)"},
    {"TeamsNotAnArray", [](json& d) { d["m_Teams"] = json::object(); }, "m_Teams must be an array"},
    {"NoDailyMatches", [](json& d) { d.erase("m_DailyMatches"); },
     "missing required field m_DailyMatches"},
    {"UnknownRootField", [](json& d) { d["m_Team"] = json::array(); }, "unknown field \"m_Team\""},
    {"TeamNotAnObject", [](json& d) { d["m_Teams"][7] = "Team7"; },
     "m_Teams[7]: must be a JSON object"},
    {"OneKitColour", [](json& d) { d["m_Teams"][3]["KitColor"] = {"#FFFFFF"}; },
     "m_Teams[3] (Team3): KitColor needs at least 2 colours"},
    {"KitColourNotHex", [](json& d) { d["m_Teams"][4]["KitColor"][1] = "red"; },
     "m_Teams[4] (Team4): KitColor[1] must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
    {"KitColourBadDigit", [](json& d) { d["m_Teams"][4]["KitColor"][0] = "#12345G"; },
     "m_Teams[4] (Team4): KitColor[0] must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
    {"ShortsForOneOfTwoKits", [](json& d) { d["m_Teams"][4]["KitShorts"] = {"#FFFFFF"}; },
     "m_Teams[4] (Team4): KitShorts needs one colour per kit of KitColor (2), has 1"},
    {"SocksForThreeOfTwoKits",
     [](json& d) {
         d["m_Teams"][4]["KitSocks"] = {"#FFFFFF", "#000000", "#FF0000"};
     },
     "m_Teams[4] (Team4): KitSocks needs one colour per kit of KitColor (2), has 3"},
    {"ShortsNotHex",
     [](json& d) {
         // Two entries match the two kits, so the count passes and the check gets as far as the
         // text at index 1.
         d["m_Teams"][4]["KitShorts"] = {"#FFFFFF", "navy"};
     },
     "m_Teams[4] (Team4): KitShorts[1] must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
    {"NoPlayers", [](json& d) { d["m_Teams"][5]["Players"] = json::array(); },
     "m_Teams[5] (Team5): Players needs at least 1 player"},
    {"PlayerWithoutBody", [](json& d) { d["m_Teams"][2]["Players"][0].erase("m_BodyPrefab"); },
     "m_Teams[2] (Team2).Players[0]: missing required field m_BodyPrefab"},
    {"PlayerWithEmptyBody", [](json& d) { d["m_Teams"][2]["Players"][0]["m_BodyPrefab"] = ""; },
     "m_Teams[2] (Team2).Players[0]: m_BodyPrefab must name a template"},
    {"NameNotAString", [](json& d) { d["m_Teams"][0]["Name"] = 12; },
     "m_Teams[0]: Name must be a string"},
    {"MissingFlag", [](json& d) { d["m_Teams"][9].erase("FlagImage"); },
     "m_Teams[9] (Team9): missing required field FlagImage"},
    {"GroupNumNotAnInteger", [](json& d) { d["m_Teams"][1]["GroupNum"] = 1.5; },
     "m_Teams[1] (Team1): GroupNum must be an integer"},
    {"GroupNumTooBig", [](json& d) { d["m_Teams"][1]["GroupNum"] = 2147483648LL; },
     "m_Teams[1] (Team1): GroupNum does not fit a 32-bit integer"},
    {"LaLigaAsNumber", [](json& d) { d["m_Teams"][1]["LaLiga"] = 1; },
     "m_Teams[1] (Team1): LaLiga must be true or false"},
    {"UnknownTeamType", [](json& d) { d["m_Teams"][1]["TeamType"] = "Nation"; },
     "m_Teams[1] (Team1): TeamType must be \"Country\" or \"Club\""},
    {"MisspeltTeamField", [](json& d) { d["m_Teams"][6]["GroupNumber"] = 2; },
     "m_Teams[6] (Team6): unknown field \"GroupNumber\""},
    {"PowerNotANumber", [](json& d) { d["m_Teams"][2]["Players"][0]["DeffaultPower"] = "0.4"; },
     "m_Teams[2] (Team2).Players[0]: DeffaultPower must be a number"},
    {"PowerTooBigForAFloat",
     [](json& d) { d["m_Teams"][2]["Players"][0]["DeffaultPower"] = 1e300; },
     "m_Teams[2] (Team2).Players[0]: DeffaultPower does not fit a 32-bit float"},
    {"OneBall", [](json& d) { d["m_Balls"].erase(1); }, "m_Balls needs at least 2 balls (has 1)"},
    {"BallWithoutPrefab", [](json& d) { d["m_Balls"][1].erase("m_Prefab"); },
     "m_Balls[1] (Golden): missing required field m_Prefab"},
    {"BallWithoutIcon", [](json& d) { d["m_Balls"][0].erase("m_Icon"); },
     "m_Balls[0] (Classic): missing required field m_Icon"},
    {"OneField", [](json& d) { d["m_Fields"].erase(0); },
     "m_Fields needs at least 2 fields (has 1)"},
    {"FieldWithoutIcon", [](json& d) { d["m_Fields"][1].erase("Icon"); },
     "m_Fields[1] (Night Stadium): missing required field Icon"},
    {"TooFewDailyMatches", [](json& d) { d["m_DailyMatches"].erase(0); },
     "m_DailyMatches needs at least 30 daily matches (has 29)"},
    {"DailyTeamPastTheEnd", [](json& d) { d["m_DailyMatches"][4]["m_Team2"] = 32; },
     "m_DailyMatches[4] (Fixture4): m_Team2 = 32 is not a team index (0 to 31)"},
    {"DailyTeamNegative", [](json& d) { d["m_DailyMatches"][0]["m_Team1"] = -1; },
     "m_DailyMatches[0] (Fixture0): m_Team1 = -1 is not a team index (0 to 31)"},
    {"DailyWithoutTeam", [](json& d) { d["m_DailyMatches"][3].erase("m_Team1"); },
     "m_DailyMatches[3] (Fixture3): missing required field m_Team1"},
    {"MenuListNotStrings",
     [](json& d) {
         // A string followed by a number is not a list of key and value pairs, so json makes this
         // an array, with the fault at index 1.
         d["m_MenuList"] = {"Menu", 3};
     },
     "m_MenuList[1] must be a string"},
};

// Each case's name becomes the suffix of its test, so names in the table must be unique and made
// of letters, digits or underscores, or googletest refuses them.
INSTANTIATE_TEST_SUITE_P(Catalogue, BrokenCatalogueTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueTest, DailyMatchMayNameATeamBeyondThe32Offered) {
    json data = ValidCatalogue();
    // The copy becomes team 32, so that index is now in range, though DailyTeamPastTheEnd has it
    // refused with 32 teams: the bound follows the number of teams given. The copy keeps the name
    // Team0, and the repeat is accepted.
    data["m_Teams"].push_back(data["m_Teams"][0]);
    data["m_DailyMatches"][0]["m_Team2"] = 32;
    EXPECT_EQ(ParseCatalog(data, "mem").m_DailyMatches[0].m_Team2, 32);
}

// Holds parsed content beside a library that knows each template the valid catalogue names. Kick
// is extra: nothing refers to it until a test does.
class ResolveTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        content = ParseCatalog(ValidCatalogue(), "mem");
        for (int i = 0; i < 32; ++i)
            Add("Body_" + std::to_string(i));
        Add("BallClassic");
        Add("BallGold");
        Add("Kick");
    }
    void Add(const std::string& name) {
        library.Add(kl::Template{name, [](kl::Object&) {}});
    }

    Content content;
    kl::TemplateLibrary library;
};

TEST_F(ResolveTemplatesTest, EveryKnownNameResolvesToItsTemplate) {
    content.BallKickParticle.name = "Kick";
    EXPECT_TRUE(ResolveTemplates(content, library).empty());
    EXPECT_EQ(content.m_Teams[7].Players[0].m_BodyPrefab.resolved, library.Find("Body_7"));
    EXPECT_EQ(content.m_Balls[1].m_Prefab.resolved, library.Find("BallGold"));
    EXPECT_EQ(content.BallKickParticle.resolved, library.Find("Kick"));
    // Empty optional references stay null without a message.
    EXPECT_EQ(content.SprintParticle.resolved, nullptr);
}

TEST_F(ResolveTemplatesTest, ReportsEachUnresolvedReferenceByEntry) {
    content.m_Teams[3].Players[0].m_BodyPrefab.name = "Body_xx";
    // An empty name is a problem here because a ball needs its prefab. BallKickParticle is empty
    // in this test as well, but it is optional and adds no line to the expected list.
    content.m_Balls[0].m_Prefab.name.clear();
    content.m_MenuList.push_back({"MainMenuPrefab", nullptr});
    content.SprintParticle.name = "Sprint";
    // A stale pointer from an earlier resolution must not survive.
    content.m_Teams[3].Players[0].m_BodyPrefab.resolved = library.Find("Body_3");

    const auto problems = ResolveTemplates(content, library);

    EXPECT_EQ(problems, (std::vector<std::string>{
                            "m_Teams[3] (Team3).Players[0]: m_BodyPrefab \"Body_xx\" is not a "
                            "known template",
                            "m_Balls[0] (Classic): m_Prefab names no template",
                            "m_MenuList[0]: \"MainMenuPrefab\" is not a known template",
                            "SprintParticle: \"Sprint\" is not a known template",
                        }));
    EXPECT_EQ(content.m_Teams[3].Players[0].m_BodyPrefab.resolved, nullptr);
    // One bad reference does not stop the pass: the second ball is resolved although the first was
    // reported.
    EXPECT_EQ(content.m_Balls[1].m_Prefab.resolved, library.Find("BallGold"));
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
