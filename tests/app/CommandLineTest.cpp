/*
 * Checks how CommandLine::Parse treats a flag without a value, an option with a fixed set of
 * values, and an option that depends on another; bad input throws UsageError.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace Brivo::Kickline::App {
namespace {

TEST(CommandLine, DebugControlsAreOffUnlessAskedForAndTakeNoValue) {
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).debugControls);
    const auto on = CommandLine::Parse({"--headless", "--debug-controls", "--scene", "MainMenu"});
    EXPECT_TRUE(on.debugControls);
    EXPECT_EQ(on.scene, "MainMenu") << "the options after it still count";
    // The flag takes no value, so "yes" is left over as an argument of its own and is refused.
    EXPECT_THROW(CommandLine::Parse({"--debug-controls", "yes"}), UsageError);
    EXPECT_NE(CommandLine::Usage().find("--debug-controls"), std::string::npos);
}

TEST(CommandLine, RendererIsAutoGpuOrSoftware) {
    EXPECT_EQ(CommandLine::Parse({}).renderer, "auto");
    for (const char* choice : {"auto", "gpu", "software"})
        EXPECT_EQ(CommandLine::Parse({"--renderer", choice}).renderer, choice);
    EXPECT_THROW(CommandLine::Parse({"--renderer", "vulkan"}), UsageError);
    // As the last argument the option has no value to take, which is an error rather than a return
    // to "auto".
    EXPECT_THROW(CommandLine::Parse({"--renderer"}), UsageError);
}

TEST(CommandLine, AScriptRunsOnlyHeadless) {
    EXPECT_EQ(CommandLine::Parse({"--headless", "--script", "s.txt"}).script, "s.txt");
    // Either order is accepted, so the dependency can be judged only after all arguments are read.
    EXPECT_EQ(CommandLine::Parse({"--script", "s.txt", "--headless"}).script, "s.txt");
    // Caught by hand because the text matters too: it must tell the person which option is absent.
    try {
        CommandLine::Parse({"--script", "s.txt"});
        FAIL() << "a script without --headless was accepted";
    } catch (const UsageError& e) {
        EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Brivo::Kickline::App
