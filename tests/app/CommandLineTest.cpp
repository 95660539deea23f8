/*
 * Hands short argument lists to CommandLine::Parse and checks either the fields of the result or
 * the UsageError thrown. The lists hold the options alone, with no program name in front. Accepted
 * forms and defaults have tests of their own, while refused lines sit in one table whose shared
 * body compares the whole message. A reworded message therefore has to be changed in that table
 * too.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace Brivo::Kickline::App {
namespace {

TEST(CommandLine, DebugControlsAreOffUnlessAskedForAndTakeNoValue) {
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).debugControls);
    const auto on = CommandLine::Parse({"--headless", "--debug-controls", "--scene", "MainMenu"});
    EXPECT_TRUE(on.debugControls);
    EXPECT_EQ(on.scene, "MainMenu") << "the options after it still count";
    // The flag does not swallow the word after it, so "yes" is left as an argument of its own and
    // is refused.
    EXPECT_THROW(CommandLine::Parse({"--debug-controls", "yes"}), UsageError);
    EXPECT_NE(CommandLine::Usage().find("--debug-controls"), std::string::npos);
}

TEST(CommandLine, RendererIsAutoGpuOrSoftware) {
    EXPECT_EQ(CommandLine::Parse({}).renderer, "auto");
    for (const char* choice : {"auto", "gpu", "software"})
        EXPECT_EQ(CommandLine::Parse({"--renderer", choice}).renderer, choice);
    EXPECT_THROW(CommandLine::Parse({"--renderer", "vulkan"}), UsageError);
    EXPECT_THROW(CommandLine::Parse({"--renderer"}), UsageError);
}

TEST(CommandLine, AScriptRunsOnlyHeadless) {
    EXPECT_EQ(CommandLine::Parse({"--headless", "--script", "s.txt"}).script, "s.txt");
    // The option that permits the script may come after it, so the pairing can be judged only once
    // the whole list has been read.
    EXPECT_EQ(CommandLine::Parse({"--script", "s.txt", "--headless"}).script, "s.txt");
    try {
        CommandLine::Parse({"--script", "s.txt"});
        FAIL() << "a script without --headless was accepted";
    } catch (const UsageError& e) {
        EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
    }
}

struct BadCommandLine {
    std::vector<std::string> args;
    const char* message;
};

class CommandLineRejects : public ::testing::TestWithParam<BadCommandLine> {};

// FAIL returns from the test at once, so a line that is wrongly accepted is reported with its
// arguments and the message check is reached only through the exception.
TEST_P(CommandLineRejects, NamingTheOption) {
    const auto& c = GetParam();
    try {
        CommandLine::Parse(c.args);
        FAIL() << "accepted: " << ::testing::PrintToString(c.args);
    } catch (const UsageError& e) {
        EXPECT_EQ(std::string(e.what()), c.message) << ::testing::PrintToString(c.args);
    }
}

// Several rows fix how values are told from options. After --scene, the word --seconds counts as
// an option and not as a scene name, yet "-1" is taken as the value of --seconds and fails on its
// range. Repeating --renderer is refused even when both values agree, and --help does not excuse
// an unknown option.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineRejects,
    ::testing::Values(
        // An empty folder would mean the working directory, or the player's own profile.
        BadCommandLine{{"--headless", "--data-dir", ""}, "empty value for --data-dir"},
        BadCommandLine{{"--assets", ""}, "empty value for --assets"},
        BadCommandLine{{"--headless", "--script", ""}, "empty value for --script"},
        BadCommandLine{{"--scene", ""}, "empty value for --scene"},
        BadCommandLine{{"--seed", "1", "--seed", "2"}, "--seed given twice"},
        BadCommandLine{{"--data-dir", "a", "--headless", "--data-dir", "b"},
                       "--data-dir given twice"},
        BadCommandLine{{"--renderer", "gpu", "--renderer", "gpu"}, "--renderer given twice"},
        BadCommandLine{{"--scene", "--seconds", "1"}, "--scene needs a value"},
        BadCommandLine{{"--headless", "--script"}, "--script needs a value"},
        BadCommandLine{{"--size", "--headless"}, "--size needs a value"},
        BadCommandLine{{"--seconds", "-1"},
                       "bad value '-1' for --seconds (a number from 0 to 1e+07)"},
        BadCommandLine{{"--help", "--frobnicate"}, "unknown option '--frobnicate'"},
        BadCommandLine{{"--replay", ""}, "empty value for --replay"},
        BadCommandLine{{"--replay", "m.klrec", "--simulate", "2"},
                       "--replay plays one recording; it does not go with --simulate"},
        BadCommandLine{{"--headless", "--replay", "m.klrec", "--script", "s.txt"},
                       "--replay plays one recording; it does not go with --script"}));

TEST(CommandLine, HelpAndVersionAreAskedForAnywhere) {
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).help);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).help);
    EXPECT_TRUE(CommandLine::Parse({"-h"}).help);
    EXPECT_TRUE(CommandLine::Parse({"--scene", "Scene1", "--help"}).help);
    // The same two script arguments without --help are refused for lack of --headless, so asking
    // for help has to lift that rule.
    EXPECT_TRUE(CommandLine::Parse({"--script", "s.txt", "--help"}).help)
        << "help is shown even where the rest would not run";
    EXPECT_FALSE(CommandLine::Parse({"--help"}).version);
    EXPECT_TRUE(CommandLine::Parse({"--version"}).version);
}

TEST(CommandLine, HelpExplainsEveryOptionOfTheUsage) {
    // Both texts are kept in named strings because the regex iterator below points into usage
    // while it runs.
    const std::string usage = CommandLine::Usage();
    const std::string help = CommandLine::Help();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(help.rfind(usage, 0), 0u) << "help starts with the usage";
    const std::regex option("--[a-z-]+");
    int options = 0;
    // Each search begins after the copy of the usage that opens the help, since every option would
    // be found there anyway. The two spaces in front ask for the option at the start of an
    // indented entry, not a mention inside a sentence.
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
         it != std::sregex_iterator(); ++it, ++options)
        EXPECT_NE(help.find("  " + it->str(), usage.size()), std::string::npos)
            << it->str() << " is in the usage but not explained";
    // Without a lower bound the loop would pass unnoticed if the pattern matched nothing.
    EXPECT_GE(options, 14);
}

TEST(CommandLine, VersionIsTheGameAndItsProjectVersion) {
    EXPECT_TRUE(
        std::regex_match(CommandLine::Version(), std::regex("Kickline [0-9]+\\.[0-9]+\\.[0-9]+")))
        << CommandLine::Version();
}

}  // namespace
}  // namespace Brivo::Kickline::App
