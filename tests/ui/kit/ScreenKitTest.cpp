/*
 * These tests feed layout texts to a ScreenKit through a file in a temporary folder and look at
 * what comes out of the build. The first group gives it one broken layout per case and expects an
 * error that names the file. The last test keeps a single kit while the file is rewritten between
 * scene loads, and expects each build to match the text of that moment. In both, the build runs
 * inside a scene builder, which catches the error and stores its message for the checks made after
 * loading.
 */
#include "ui/kit/ScreenKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "scenes/ScreenClasses.h"
#include "ui/UIControl.h"
#include "ui/kit/ScreenData.h"

namespace {

namespace fs = std::filesystem;
using namespace Brivo::Kickline;

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
// The text is the whole content of the layout file.
struct BadLayout {
    const char* name;
    const char* text;
};

class ScreenKitRejects : public ::testing::TestWithParam<BadLayout> {};

// Whatever a layout file holds, building it either works or throws one error naming the file:
// never a fault, never another kind of exception (the first case was found by fuzzing).
TEST_P(ScreenKitRejects, WithOneErrorNamingTheFile) {
    const kl::test::TempDir dir;
    std::ofstream(dir / "layout.json", std::ios::trunc) << GetParam().text;
    const fs::path assets = KL_TEST_ASSETS_DIR;
    // The theme, texts and screen classes are the game's own, and only the layout comes from the
    // temporary folder. An error thrown by the build therefore comes from the case's text.
    const UI::ScreenKit kit(UI::Theme::Load(assets / "ui" / "theme.json"),
                            UI::TextTable::Load(assets, "EN"), Scenes::ScreenClasses(), dir.Path());
    kl::Engine engine(kl::Services::ForTests());
    std::string error;
    engine.Scenes().Register("T", [&](kl::Scene& scene) {
        auto& registry = scene.CreateObject("UIControl").AddComponent<UI::UIControl>();
        const UI::ScreenData none;
        // The error is caught inside the builder, around the build alone. Only a runtime_error is
        // recorded, so an exception of another kind is not mistaken for the expected one.
        try {
            kit.BuildScreen(scene, registry, "layout.json", none);
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
    });
    engine.Scenes().LoadNow("T");
    engine.Frame(1.0 / 60.0);
    // The message stays empty if the build succeeds, and the search then finds nothing, so a
    // layout that is wrongly accepted fails here as well.
    EXPECT_NE(error.find("layout.json"), std::string::npos) << error;
}

// The first two texts are not a usable layout object at all, and the third has a screen name of
// the wrong type. The others name a real screen and registry field and spoil one thing each, so
// the build gets past the header. Most spoil a value's type; FocusOnAControlThatTakesNone has
// valid values that contradict each other. A new case should likewise hold a single fault, or it
// may pass because of the wrong one.
INSTANTIATE_TEST_SUITE_P(
    Files, ScreenKitRejects,
    ::testing::Values(BadLayout{"NumberNoTypeHolds", "[\n6666e66666"},
                      BadLayout{"NotAnObject", "[1, 2]"},
                      BadLayout{"ScreenNameNotAString", R"({"screen": 5})"},
                      BadLayout{"SizeNotAPair",
                                R"({"screen": "PauseMenuUI", "registry": "m_PauseMenuUI",
                                    "children": [{"type": "label", "size": "big"}]})"},
                      BadLayout{"ChildrenNotAList",
                                R"({"screen": "PauseMenuUI", "registry": "m_PauseMenuUI",
                                    "children": 7})"},
                      BadLayout{"FocusOnAControlThatTakesNone",
                                R"({"screen": "PauseMenuUI", "registry": "m_PauseMenuUI",
                                    "children": [{"type": "button", "handler": "BtnResume",
                                                  "focusable": false, "focus": true}]})"},
                      BadLayout{"LabelNumberOfLetters",
                                R"({"screen": "PauseMenuUI", "registry": "m_PauseMenuUI",
                                    "children": [{"type": "label", "number": "five"}]})"},
                      BadLayout{"LabelNumberNotWhole",
                                R"({"screen": "PauseMenuUI", "registry": "m_PauseMenuUI",
                                    "children": [{"type": "label", "number": 2.5}]})"},
                      BadLayout{"MirrorNeitherABoolNorInside",
                                R"({"screen": "PauseMenuUI", "registry": "m_PauseMenuUI",
                                    "children": [{"type": "group", "mirror": "outside"}]})"},
                      BadLayout{"ScreenMirrorNotABool",
                                R"({"screen": "PauseMenuUI", "registry": "m_PauseMenuUI",
                                    "mirror": 0})"},
                      BadLayout{"PressAfterNotANumber",
                                R"({"screen": "PauseMenuUI", "registry": "m_PauseMenuUI",
                                    "pressAfter": "soon"})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Layouts parsed once are kept by the kit: a file whose text changes is read as it now is.
TEST(ScreenKitLayouts, AChangedFileIsBuiltAsItNowIs) {
    const kl::test::TempDir dir;
    // Each call replaces the whole file, and the stream closes when the statement ends, so the
    // next load sees the complete new text.
    auto write = [&](const std::string& text) {
        std::ofstream(dir / "layout.json", std::ios::trunc) << text;
    };
    // The group's name is the only difference between two layouts, so finding a child by that name
    // tells which text a screen was built from.
    auto layout = [](const char* child) {
        return std::string(R"({"screen": "PauseMenuUI", "registry": "m_PauseMenuUI",
                               "children": [{"type": "group", "name": ")") +
               child + R"("}]})";
    };
    const fs::path assets = KL_TEST_ASSETS_DIR;
    // One kit serves every load below, because the kept layouts belong to it. A new kit for each
    // load would have nothing old to reuse, and the test would prove nothing.
    const UI::ScreenKit kit(UI::Theme::Load(assets / "ui" / "theme.json"),
                            UI::TextTable::Load(assets, "EN"), Scenes::ScreenClasses(), dir.Path());
    kl::Engine engine(kl::Services::ForTests());
    std::vector<std::string> built;  // per build: the child's name, or the error
    engine.Scenes().Register("T", [&](kl::Scene& scene) {
        auto& registry = scene.CreateObject("UIControl").AddComponent<UI::UIControl>();
        const UI::ScreenData none;
        try {
            kl::Object& screen = kit.BuildScreen(scene, registry, "layout.json", none);
            // Each build adds one entry, be it a child's name, a question mark or an error, so
            // entry n belongs to text n in the list below.
            built.push_back(screen.Find("First")    ? "First"
                            : screen.Find("Second") ? "Second"
                                                    : "?");
        } catch (const std::runtime_error& e) {
            built.push_back(std::string("error: ") + e.what());
        }
    });
    // The order carries the test: the same text twice, a changed one, one cut off in the middle of
    // its JSON, then the first text again.
    for (const std::string& text : {layout("First"), layout("First"), layout("Second"),
                                    std::string("{\"screen\": "), layout("First")}) {
        write(text);
        engine.Scenes().LoadNow("T");
    }
    // This has to stop the test when it fails, since the checks below index up to entry 4.
    ASSERT_EQ(built.size(), 5u);
    EXPECT_EQ(built[0], "First");
    // The file is rewritten with the same text, so this build may use the kept layout. It must
    // give the same screen, which means that building must not use up or alter what is kept.
    EXPECT_EQ(built[1], "First");
    EXPECT_EQ(built[2], "Second") << "the kept tree of the old text is not used";
    EXPECT_NE(built[3].find("layout.json"), std::string::npos) << built[3];
    EXPECT_EQ(built[4], "First") << "a file mended after an error is read again";
}

}  // namespace
