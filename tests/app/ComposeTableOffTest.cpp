/*
 * Checks that a ComposeTableOff object points XCOMPOSEFILE at /dev/null during its lifetime when
 * the variable was unset, and otherwise leaves it alone.
 */
#include "app/ComposeTableOff.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/device/ScopedEnv.h"

namespace Brivo::Kickline::App {
namespace {

// Asked afresh each time, since a pointer from getenv may not outlive a change to the environment.
const char* Compose() {
    return std::getenv("XCOMPOSEFILE");
}

TEST(ComposeTableOffTest, SkipsTheComposeTableOnlyWhileTheWindowOpensAndLeavesThePlayersOwn) {
    const kl::test::ScopedEnv unset("XCOMPOSEFILE", nullptr);
    {
        const ComposeTableOff off;
        ASSERT_TRUE(off.Active());
        ASSERT_TRUE(Compose());
        EXPECT_EQ(std::string(Compose()), "/dev/null");
    }
    EXPECT_EQ(Compose(), nullptr) << "programs opened later get the usual table";

    // Declared after the first guard and so undone before it, which restores the environment in
    // reverse order.
    const kl::test::ScopedEnv own("XCOMPOSEFILE", "/home/p/.XCompose");
    {
        const ComposeTableOff off;
        EXPECT_FALSE(off.Active());
        EXPECT_EQ(std::string(Compose()), "/home/p/.XCompose");
    }
    EXPECT_EQ(std::string(Compose()), "/home/p/.XCompose");
}

}  // namespace
}  // namespace Brivo::Kickline::App
