/*
 * Checks when a missing or invisible display is turned into a message for the player, before the
 * video driver starts and after it has. Both calls return text, where an empty string means go on
 * and anything else is the refusal. The environment is a map handed in through With, so the real
 * variables of the machine play no part.
 */
#include "app/DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Brivo::Kickline::App {
namespace {

using Variables = std::map<std::string, std::string>;

// The lambda holds its own copy of the map, because callers pass temporaries and the returned
// pointers refer to strings inside it. A name that is absent gives null, as getenv does, while one
// set to "" gives an empty string, so the cases can tell the two apart.
DisplayCheck With(const Variables& variables) {
    return DisplayCheck([variables](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    });
}

struct Before {
    Variables variables;
    bool refused;
};

TEST(DisplayCheck, BeforeStartRefusesOnlyADesktopWithNoDisplayAndNoDriverAsked) {
    // The second and third rows show that a variable set to nothing counts as not set.
    const Before cases[] = {
        {{}, true},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
        {{{"SDL_VIDEODRIVER", ""}}, true},
        {{{"DISPLAY", ":0"}}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"SDL_VIDEODRIVER", "dummy"}}, false},
        {{{"SDL_VIDEODRIVER", "kmsdrm"}}, false},
    };
    for (const auto& c : cases) {
        const std::string problem = With(c.variables).BeforeStart();
        EXPECT_EQ(!problem.empty(), c.refused) << ::testing::PrintToString(c.variables);
    }
    const std::string problem = With({}).BeforeStart();
    EXPECT_NE(problem.find("no display found"), std::string::npos) << problem;
    EXPECT_NE(problem.find("--headless"), std::string::npos) << problem;
    EXPECT_NE(problem.find("DISPLAY"), std::string::npos) << problem;
}

struct Started {
    const char* driver;
    Variables variables;
    bool refused;
};

TEST(DisplayCheck, StartedRefusesADriverThatShowsNothingUnlessItWasAskedFor) {
    // The outcome hangs on the request and not on the driver alone: "offscreen" is refused with
    // only DISPLAY set, accepted when SDL_VIDEODRIVER names it, and refused again when that
    // variable is empty.
    const Started cases[] = {
        {"x11", {{"DISPLAY", ":0"}}, false},
        {"wayland", {}, false},
        {"kmsdrm", {}, false},
        {"offscreen", {{"DISPLAY", ":9"}}, true},
        {"dummy", {}, true},
        {"offscreen", {{"SDL_VIDEODRIVER", "offscreen"}}, false},
        {"dummy", {{"SDL_VIDEODRIVER", "dummy"}}, false},
        {"offscreen", {{"SDL_VIDEODRIVER", ""}}, true},
    };
    for (const auto& c : cases) {
        const std::string problem = With(c.variables).Started(c.driver);
        EXPECT_EQ(!problem.empty(), c.refused)
            << c.driver << " " << ::testing::PrintToString(c.variables);
    }
    const std::string problem = With({{"DISPLAY", ":9"}}).Started("offscreen");
    EXPECT_NE(problem.find("\"offscreen\""), std::string::npos) << problem;
    EXPECT_NE(problem.find("--headless"), std::string::npos) << problem;
}

}  // namespace
}  // namespace Brivo::Kickline::App
