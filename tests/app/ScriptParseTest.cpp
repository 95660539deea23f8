/*
 * Checks how script text becomes a list of commands and how mistakes in it are reported.
 * ParseScript takes the text and a file name that serves for messages, so most rules are tested
 * without touching the disk. LoadScript starts from a path and is tested on real files, folders,
 * links and a pipe. Errors from both arrive as UsageError, and those about a line begin with the
 * file and its number.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "app/CommandLine.h"
#include "app/Script.h"

namespace Brivo::Kickline::App {
namespace {

struct BadLine {
    // Written without a line end, which the test adds.
    const char* line;
    const char* message;  // what follows "s.txt:1: "
};

class ScriptRejects : public ::testing::TestWithParam<BadLine> {};

// Each text is a script of one line, so the expected position is the same for all rows and the
// table holds only what follows it.
TEST_P(ScriptRejects, NamingTheFileTheLineAndTheProblem) {
    const auto& c = GetParam();
    try {
        ParseScript(std::string(c.line) + "\n", "s.txt");
        FAIL() << "accepted '" << c.line << "'";
    } catch (const UsageError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("s.txt:1: ") + c.message) << c.line;
    }
}

// The shape of a command is judged before its numbers: "touch down 1 5" lacks a Y and gets the
// general message, while "touch move 1 5 y" is complete and gets one that names the bad
// coordinate. A touch may end with no position or a full one, but not with X alone. The ads words
// hold and release stand by themselves and cannot follow next.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRejects,
    ::testing::Values(
        BadLine{"jump now", "unknown command 'jump'"},
        BadLine{"wait", "wait needs SECONDS (0 to 1000000)"},
        BadLine{"wait soon", "wait needs SECONDS (0 to 1000000)"},
        BadLine{"wait -1", "wait needs SECONDS (0 to 1000000)"},
        BadLine{"wait 1 2", "wait needs SECONDS (0 to 1000000)"},
        BadLine{"frames 1.5", "frames needs a count (0 to 100000000)"},
        BadLine{"frames -3", "frames needs a count (0 to 100000000)"},
        BadLine{"dump", "dump needs one argument"},
        BadLine{"screenshot a.png b.png", "screenshot needs one argument"},
        BadLine{"press", "press needs one argument"}, BadLine{"quit now", "quit takes no argument"},
        BadLine{"key press A", "key needs down|up|tap KEYNAME"},
        BadLine{"key down", "key needs down|up|tap KEYNAME"},
        BadLine{"touch down 1 5", "touch needs down|move|up ID X Y (ID a whole number from 0)"},
        BadLine{"touch up 1 5", "touch needs down|move|up ID X Y (ID a whole number from 0)"},
        BadLine{"touch down x 5 5", "touch needs down|move|up ID X Y (ID a whole number from 0)"},
        BadLine{"touch tap 1 5 5", "touch needs down|move|up ID X Y (ID a whole number from 0)"},
        BadLine{"touch move 1 5 y", "bad coordinate 'y' (a number from -1000000 to 1000000)"},
        BadLine{"touch up 1 q 2", "bad coordinate 'q' (a number from -1000000 to 1000000)"},
        BadLine{"mouse", "mouse needs down|up|move X Y"},
        BadLine{"mouse move 5", "mouse needs down|up|move X Y"},
        BadLine{"mouse move", "mouse needs down|up|move X Y"},
        BadLine{"mouse click", "mouse needs down|up|move X Y"},
        BadLine{"mouse down 1 z", "bad coordinate 'z' (a number from -1000000 to 1000000)"},
        BadLine{"platform ios", "platform needs android|other"},
        BadLine{"platform", "platform needs android|other"},
        BadLine{"internet wifi", "internet needs none|carrier|lan"},
        BadLine{"ads fill",
                "ads needs respond|request-error|show-error|close-early|hold|release, "
                "or next and an answer"},
        BadLine{"ads next hold",
                "ads needs respond|request-error|show-error|close-early|hold|"
                "release, or next and an answer"},
        BadLine{"ads next",
                "ads needs respond|request-error|show-error|close-early|hold|release, "
                "or next and an answer"}));

TEST(ScriptParseTest, AcceptsEveryFormOfThePhoneVerbs) {
    const std::string script =
        "platform android\nplatform other\ninternet none\ninternet carrier\ninternet lan\n"
        "ads respond\nads request-error\nads show-error\nads close-early\nads hold\n"
        "ads release\nads next respond\nads next close-early\n";
    // The count equals the lines above, 2 for platform, 3 for internet and 8 for ads, so a form
    // added to the script must raise it.
    EXPECT_EQ(ParseScript(script, "s.txt").size(), 13u);
}

// Covers the edges of what is allowed: zero for wait and frames, a negative fraction and an
// exponent as coordinates, and the optional position of touch up, mouse down and mouse up.
TEST(ScriptParseTest, AcceptsEveryFormOfEveryVerb) {
    const std::string script =
        "wait 0.5\nwait 0\nframes 0\nframes 12\ndump d.json\nquit\n"
        "key down Left\nkey up Left\nkey tap B\n"
        "touch down 2 -1.5 3\ntouch move 2 4 5e1\ntouch up 2\ntouch up 2 4 5\n"
        "mouse down\nmouse up\nmouse down 1 2\nmouse up 1 2\nmouse move 1 2\n"
        "press MainMenuUI/BtnFriendlyMatch\nscreenshot a.png\n";
    EXPECT_EQ(ParseScript(script, "s.txt").size(), 20u);
}

TEST(ScriptParseTest, CommentsAndBlankLinesAreSkippedButCounted) {
    const auto commands = ParseScript("# set-up\n\nwait 1 # settle\n  frames 2\n", "s.txt");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].verb, "wait");
    EXPECT_EQ(commands[0].args, std::vector<std::string>{"1"});
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].line, 4);
    try {
        ParseScript("# one\n\nwait 1\nfrobnicate\n", "s.txt");
        FAIL();
    } catch (const UsageError& e) {
        EXPECT_EQ(std::string(e.what()), "s.txt:4: unknown command 'frobnicate'");
    }
}

TEST(ScriptParseTest, OnlyScreenshotsAndPointersNeedTheScreenDrawn) {
    // One such command is enough to need drawing, whatever stands before it. A press counts as a
    // pointer here, whereas a key does not.
    const std::pair<const char*, bool> cases[] = {
        {"wait 1\nframes 2\ndump d.json\nkey tap B\nquit\n", false},
        {"wait 1\nscreenshot a.png\n", true},
        {"press BtnPause\n", true},
        {"touch up 1\n", true},
        {"mouse move 3 4\n", true},
    };
    for (const auto& [script, draws] : cases)
        EXPECT_EQ(NeedsDrawing(ParseScript(script, "s.txt")), draws) << script;
}

TEST(ScriptParseTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The mark is the three bytes EF BB BF of UTF-8. It stands in a literal of its own because a
    // hex escape takes in every hex digit that follows, so the f of "frames" would otherwise
    // become part of the last byte.
    const auto commands = ParseScript(
        "\xEF\xBB\xBF"
        "frames 2\nwait 1\n",
        "s.txt");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].verb, "frames");
    EXPECT_EQ(commands[0].line, 1);
    EXPECT_EQ(ParseScript("\xEF\xBB\xBF# a comment first\nquit\n", "s.txt").size(), 1u);
    // Here the mark opens the second line, where it stays part of the word and makes the command
    // unknown.
    EXPECT_THROW(ParseScript("frames 1\n\xEF\xBB\xBF"
                             "frames 2\n",
                             "s.txt"),
                 UsageError)
        << "only the start of the file may hold one";
}

TEST(ScriptParseTest, EveryCommandKnowsItsFileAndLine) {
    const auto commands = ParseScript("frames 1\n\nquit\n", "dir/s.txt");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].file, "dir/s.txt");
    EXPECT_EQ(commands[1].line, 3);
    // Messages made after parsing get the same form of file, line and text as those of the parser.
    EXPECT_EQ(ScriptMessage("dir/s.txt", 3, "quit: no"), "dir/s.txt:3: quit: no");
}

/// A folder of its own for what a script path may point at.
class LoadScriptTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(m_Dir / "folder"); }
    // Turns the outcome into text, so one comparison covers both the refusal and its wording. A
    // script that loads gives "accepted", which matches none of the expected messages, and any
    // other type of exception passes through to the test.
    std::string Refusal(const std::filesystem::path& file) {
        try {
            LoadScript(file);
        } catch (const UsageError& e) {
            return e.what();
        }
        return "accepted";
    }
    kl::test::TempDir m_Dir;
};

TEST_F(LoadScriptTest, RefusesWhatIsNotARegularFileNamingIt) {
    const auto folder = m_Dir / "folder";
    const auto missing = m_Dir / "none.txt";
    const auto pipe = m_Dir / "pipe";
    // Nothing writes to this pipe, and an ordinary open for reading would wait for a writer. The
    // type must therefore be checked before opening, or this test hangs instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Refusal(folder), "cannot read script " + folder.string() + ": it is a folder");
    EXPECT_EQ(Refusal(missing), "cannot read script " + missing.string());
    EXPECT_EQ(Refusal(pipe), "cannot read script " + pipe.string() + ": not a regular file")
        << "a pipe could keep the game waiting for ever";
}

TEST_F(LoadScriptTest, ReadsAFileAndTheFileALinkPointsAt) {
    const auto file = m_Dir / "s.txt";
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before it is read.
    std::ofstream(file) << "frames 1\nquit\n";
    // The check for a regular file has to look at the target of the link, not at the link itself.
    std::filesystem::create_symlink(file, m_Dir / "link.txt");
    EXPECT_EQ(LoadScript(file).size(), 2u);
    EXPECT_EQ(LoadScript(m_Dir / "link.txt").size(), 2u);
    EXPECT_EQ(LoadScript(file)[0].file, file.string());
}

}  // namespace
}  // namespace Brivo::Kickline::App
