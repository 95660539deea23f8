/*
 * Checks how StoreLinks reads its JSON file and what it reports when the file or a value in it is
 * bad. Every table row holds a file content and the outcome expected of it. The one test writes
 * that content to a temporary directory, loads it, compares the reported problems with the row,
 * and then asks the same object for the game page with a log at hand. Loading and fetching are
 * checked apart, because a file can have a problem and still yield a usable game page.
 */
#include "ui/StoreLinks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TempDir.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;
using Brivo::Kickline::UI::StoreLinks;

namespace {

struct LinksCase {
    const char* name;
    const char* text;     // file content; null: no file
    const char* problem;  // text every problem line must hold besides the file; null: none
    bool gamePage;        // whether the game's page is still there
};

class StoreLinksFileTest : public ::testing::TestWithParam<LinksCase> {
protected:
    kl::test::TempDir m_Dir;
};

TEST_P(StoreLinksFileTest, ReportsEachProblemNamingTheFile) {
    const auto& c = GetParam();
    const fs::path file = m_Dir / "links.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load opens it. With a null text nothing is written and Load gets a path where no file
    // exists.
    if (c.text) std::ofstream(file) << c.text;
    const StoreLinks links = StoreLinks::Load(file);
    // Made after Load, so the count below covers only the lines that Get writes.
    kl::Log log{kl::Log::Sink{}};
    if (!c.problem) {
        // The streamed part runs only when the check fails, that is when the list has an entry, so
        // front() is not reached on an empty list.
        EXPECT_TRUE(links.Problems().empty()) << links.Problems().front();
    } else {
        // Stops here on an empty list; the loop below would otherwise pass without checking
        // anything.
        ASSERT_FALSE(links.Problems().empty());
        for (const auto& p : links.Problems()) {
            EXPECT_NE(p.find(file.string()), std::string::npos) << p;
            // Every problem has to hold the row's text, so a row can break only one thing at a
            // time. KeyMissing, for example, leaves out developerPage and keeps a good gamePage.
            EXPECT_NE(p.find(c.problem), std::string::npos) << p;
        }
    }
    const auto game = links.Get(StoreLinks::kGamePage, log);
    EXPECT_EQ(game.has_value(), c.gamePage);
    if (!c.gamePage) {
        // An absent page must cost exactly one log line. The assert also guards the index used
        // next.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreLinksFileTest,
    ::testing::Values(
        LinksCase{
            "Good",
            R"({"gamePage": "https://s.example/app", "developerPage": "https://s.example/d"})",
            nullptr, true},
        LinksCase{"WithTheStoreClient",
                  R"({"gamePage": "https://s.example/app", "developerPage": "https://s.example/d",
                      "storeLink": "market://details?id=com.example.game",
                      "storePackage": "com.example.store"})",
                  nullptr, true},
        // The store link and package go to the phone's intents as they stand.
        LinksCase{"StoreLinkOnTheWeb",
                  R"({"gamePage": "https://s.example/app", "developerPage": "https://s.example/d",
                      "storeLink": "https://details?id=com.example.game"})",
                  "\"storeLink\" is not a store link", true},
        LinksCase{"StoreLinkWithoutPackage",
                  R"({"gamePage": "https://s.example/app", "developerPage": "https://s.example/d",
                      "storeLink": "market://details?id=game;rm"})",
                  "\"storeLink\" is not a store link", true},
        LinksCase{"StorePackageNotAPackage",
                  R"({"gamePage": "https://s.example/app", "developerPage": "https://s.example/d",
                      "storePackage": "com..store"})",
                  "\"storePackage\" is not an Android package name", true},
        LinksCase{"Missing", nullptr, "cannot be read", false},
        LinksCase{"NotJson", "{\"gamePage\": ", "not valid JSON", false},
        LinksCase{"NotAnObject", "[\"https://s.example/app\"]", "must be an object", false},
        LinksCase{"KeyMissing", R"({"gamePage": "https://s.example/app"})", "\"developerPage\"",
                  true},
        LinksCase{"NotAString", R"({"gamePage": 7, "developerPage": "https://s.example/d"})",
                  "\"gamePage\" is not an http or https address", false},
        // The address reaches the desktop's URL opener; other schemes could start programs.
        LinksCase{"OtherScheme",
                  R"({"gamePage": "file:///bin/sh", "developerPage": "https://s.example/d"})",
                  "\"gamePage\" is not an http or https address", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
