/*
 * Checks how the answer of an OpenGL probe is kept in the settings and when it may be used again.
 * KeyFor condenses the environment and the SDL version into a key, Remember stores the renderer
 * name with that key and the day, and Recall returns the name only if key and day still fit.
 * Answers are recalled through a different OpenGlProbeMemory from the one that stored them, so
 * they must have travelled through the store.
 */
#include "app/OpenGlProbeMemory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "TempDir.h"
#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::App {
namespace {

namespace fs = std::filesystem;

// A day number; the cases depend only on how far their own day lies from it.
constexpr int kToday = 20000;
constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";

// The map moves into the lambda, so the pointers it returns stay good for as long as the lambda
// does, even though callers pass temporaries.
OpenGlProbeMemory::Environment Env(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> const char* {
        const auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

// The key the other cases are measured against: display ":0", SDL "2.26.5" and no other variable.
const std::string kKey = OpenGlProbeMemory::KeyFor(Env({{"DISPLAY", ":0"}}), "2.26.5");

TEST(OpenGlProbeMemoryTest, KeyChangesWithWhatTheAnswerDependsOn) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::string sdl;
    };
    // Each row departs from kKey in a single point, so a failure names the very input that the key
    // leaves out.
    const Case cases[] = {
        {"another display", {{"DISPLAY", ":1"}}, "2.26.5"},
        {"a video driver asked for", {{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "wayland"}}, "2.26.5"},
        {"a Wayland session", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "2.26.5"},
        {"a render driver asked for",
         {{"DISPLAY", ":0"}, {"SDL_RENDER_DRIVER", "opengles2"}},
         "2.26.5"},
        {"OpenGL forced to software",
         {{"DISPLAY", ":0"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}},
         "2.26.5"},
        {"another SDL", {{"DISPLAY", ":0"}}, "2.28.0"},
    };
    for (const Case& c : cases)
        EXPECT_NE(OpenGlProbeMemory::KeyFor(Env(c.env), c.sdl), kKey) << c.name;
    EXPECT_EQ(OpenGlProbeMemory::KeyFor(Env({{"DISPLAY", ":0"}, {"HOME", "/x"}}), "2.26.5"), kKey)
        << "variables that choose no driver do not matter";
}

TEST(OpenGlProbeMemoryTest, RecallsTheAnswerForTheSameKeyWithinAWeek) {
    struct Case {
        const char* name;
        std::string key;
        int today;
        bool recalled;
    };
    // The age in days must lie from 0 to 6. Stored on day 20000, the answer still holds on 20006
    // and has lapsed on 20007, and on 19999 the age would be -1, which is refused too.
    const Case cases[] = {
        {"same key, same day", kKey, kToday, true},
        {"six days later", kKey, kToday + 6, true},
        {"a week later: asked again", kKey, kToday + 7, false},
        {"a clock set back", kKey, kToday - 1, false},
        {"another driver or display", OpenGlProbeMemory::KeyFor(Env({{"DISPLAY", ":1"}}), "2.26.5"),
         kToday, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kl::SettingsStore store;
        ASSERT_TRUE(OpenGlProbeMemory(store, kKey, kToday).Remember(kLlvmpipe));
        const auto recalled = OpenGlProbeMemory(store, c.key, c.today).Recall();
        EXPECT_EQ(recalled.has_value(), c.recalled);
        if (c.recalled) {
            EXPECT_EQ(*recalled, kLlvmpipe);
        }
    }
    kl::SettingsStore store;
    EXPECT_FALSE(OpenGlProbeMemory(store, kKey, kToday).Recall()) << "nothing remembered yet";
    // An empty name is a stored answer, and Recall must return it as a value that is present,
    // distinct from the empty optional of the check above. Treating the two alike would repeat the
    // probe on each start.
    OpenGlProbeMemory(store, kKey, kToday).Remember("");
    EXPECT_EQ(OpenGlProbeMemory(store, kKey, kToday).Recall(), std::string())
        << "a renderer that is not OpenGL is an answer too";
}

TEST(OpenGlProbeMemoryTest, EntriesThatDoNotReadBackAsWrittenCountAsNone) {
    struct Case {
        const char* name;
        const char* key;
        bool asInt;
    };
    // The name and key are normally text and the day a number, so asInt picks the type that does
    // not belong there.
    const Case cases[] = {
        {"the name is a number", "render.openGlProbe.name", true},
        {"the key is a number", "render.openGlProbe.key", true},
        {"the day is text", "render.openGlProbe.day", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kl::SettingsStore store;
        OpenGlProbeMemory(store, kKey, kToday).Remember(kLlvmpipe);
        if (c.asInt)
            store.SetInt(c.key, 7);
        else
            store.SetString(c.key, "monday");
        EXPECT_FALSE(OpenGlProbeMemory(store, kKey, kToday).Recall());
        // The other two parts are still intact here, which shows that one missing part is enough
        // to void the entry.
        store.DeleteKey(c.key);
        EXPECT_FALSE(OpenGlProbeMemory(store, kKey, kToday).Recall()) << "and a missing part";
    }
}

class OpenGlProbeMemoryFileTest : public ::testing::Test {
protected:
    kl::test::TempDir m_Dir;
};

TEST_F(OpenGlProbeMemoryFileTest, KeptAcrossStartsAndACorruptProfileOnlyMeansProbingAgain) {
    {
        kl::SettingsStore store(m_Dir.Path(), nullptr);
        store.SetInt("Coin", 40);
        ASSERT_TRUE(OpenGlProbeMemory(store, kKey, kToday).Remember(kLlvmpipe));
    }
    {
        kl::SettingsStore next(m_Dir.Path(), nullptr);
        EXPECT_EQ(OpenGlProbeMemory(next, kKey, kToday).Recall(), kLlvmpipe);
        EXPECT_EQ(next.GetInt("Coin"), 40) << "remembering keeps the rest of the profile";
    }
    // Both files are damaged, so neither can supply the old answer. Each stream is a temporary
    // that closes at the end of its statement, so the text is on disk before the next store opens.
    std::ofstream(m_Dir / "settings.json", std::ios::trunc) << "{\"render.openGlProbe.name\": ";
    std::ofstream(m_Dir / "settings.json.prev", std::ios::trunc) << "not json";
    kl::SettingsStore broken(m_Dir.Path(), nullptr);
    OpenGlProbeMemory memory(broken, kKey, kToday);
    EXPECT_FALSE(memory.Recall());
    EXPECT_TRUE(memory.Remember(kLlvmpipe)) << "the answer found again is kept";
    // The store named broken is still alive at this point, so the answer must have reached the
    // disk during Remember and not when that store is destroyed.
    kl::SettingsStore after(m_Dir.Path(), nullptr);
    EXPECT_EQ(OpenGlProbeMemory(after, kKey, kToday).Recall(), kLlvmpipe);
}

}  // namespace
}  // namespace Brivo::Kickline::App
