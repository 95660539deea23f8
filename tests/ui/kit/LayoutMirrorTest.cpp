/*
 * These tests build one small screen in a temporary folder, switch the engine's language between
 * English and Persian, and compare what the screen looks like before and after. The fixture's
 * constructor writes the layout, sets a text direction for both languages and loads a scene whose
 * builder stores the built screen, so each test starts from a finished English screen. Tests then
 * go through path helpers that read a part's screen rectangle, text alignment or horizontal scale.
 * The last two tests cover what depends on the mirrored result: which arrow the left key presses,
 * and a screen that was hidden during the switch.
 */
#include "ui/kit/LayoutMirror.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "TempDir.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasWalker.h"
#include "platform/widgets/Text.h"
#include "scenes/ScreenClasses.h"
#include "ui/UIControl.h"
#include "ui/kit/FocusStop.h"
#include "ui/kit/ScreenData.h"
#include "ui/kit/ScreenKit.h"

namespace {

namespace fs = std::filesystem;
using namespace Brivo::Kickline;
using kl::LanguageCode;

// A box off to one side holding a number and a keyed label, a box that keeps its sides (as
// a scoreboard's would), one that keeps only its place, a back picture pivoted at its left
// edge, an arrow pair and a button with a back icon.
constexpr const char* kLayout = R"({
  "screen": "PauseMenuUI", "registry": "m_PauseMenuUI", "shown": true,
  "children": [
    { "type": "group", "name": "Box", "anchor": [0, 1], "pivot": [0, 0.5], "at": [40, -100],
      "size": [300, 80], "children": [
        { "type": "label", "name": "Number", "literal": "7", "align": "left", "anchor": [0, 0.5],
          "at": [20, 0], "size": [60, 40] },
        { "type": "label", "name": "Keyed", "text": "pause.title", "align": "left", "size": [100, 40] }
      ] },
    { "type": "group", "name": "Sides", "mirror": false, "anchor": [0, 0], "at": [120, 90],
      "size": [200, 100], "children": [
        { "type": "label", "name": "Side1", "literal": "1", "align": "left", "anchor": [0, 0.5],
          "at": [30, 0], "size": [40, 40] }
      ] },
    { "type": "group", "name": "Held", "mirror": "inside", "anchor": [0, 0.5], "at": [300, 0],
      "size": [200, 100], "children": [
        { "type": "group", "name": "Inner", "anchor": [0, 0.5], "at": [30, 0], "size": [40, 40] }
      ] },
    { "type": "image", "name": "Pointer", "sprite": "icon_back", "anchor": [0, 0],
      "pivot": [0, 0.5], "at": [500, 100], "size": [60, 40] },
    { "type": "arrows", "name": "Pair", "handlers": ["BtnRematch", "BtnExit"], "at": [-150, -200],
      "size": [400, 80] },
    { "type": "button", "handler": "BtnResume", "icon": "icon_back", "iconAt": [-60, 0],
      "anchor": [1, 0], "at": [-160, 60], "size": [240, 80] }
  ]
})";

// The rectangles are measured on a screen of this size and the expected mirror is worked out from
// its width, so both must use this one value.
constexpr kl::Vec2 kScreen{1600.0f, 900.0f};

class LayoutMirrorTest : public ::testing::Test {
protected:
    // Order matters here: the layout file must exist and both language tables must be set before
    // the scene loads, since loading runs the builder that fills in screen. The unnamed stream
    // closes at the end of its statement, so the text is on disk by then.
    LayoutMirrorTest() : engine(kl::Services::ForTests()) {
        std::ofstream(dir / "layout.json") << kLayout;
        const fs::path assets = KL_TEST_ASSETS_DIR;
        kit = std::make_unique<UI::ScreenKit>(UI::Theme::Load(assets / "ui" / "theme.json"),
                                              UI::TextTable::Load(assets, "EN"),
                                              Scenes::ScreenClasses(), dir.Path());
        // This entry is the only text either table holds, and it is what makes Persian run right
        // to left in these tests.
        Languages().SetTable(LanguageCode::EN, {{"LANGUAGE_ALLIGNMENT", "LTR"}});
        Languages().SetTable(LanguageCode::FA, {{"LANGUAGE_ALLIGNMENT", "RTL"}});
        engine.Scenes().Register("T", [&](kl::Scene& scene) {
            auto& registry = scene.CreateObject("UIControl").AddComponent<UI::UIControl>();
            const UI::ScreenData none;
            screen = &kit->BuildScreen(scene, registry, "layout.json", none);
        });
        engine.Scenes().LoadNow("T");
        engine.Frame(1.0 / 60.0);
    }

    kl::Localization& Languages() { return engine.Ctx().localization(); }
    // A missing path fails the test but returns the screen itself, so the helpers that follow
    // still have an object to work on instead of a null pointer.
    kl::Object& Part(const std::string& path) {
        kl::Object* o = screen->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? *o : *screen;
    }
    kl::Rect RectOf(const std::string& path) {
        return kl::CanvasWalker::Locate(Part(path), kScreen).value().screenRect;
    }
    // Keyed by path, so that a snapshot taken in one language can be matched part by part with one
    // taken in another. A part added to the layout is only checked for mirroring once its path is
    // listed here.
    std::map<std::string, kl::Rect> Rects() {
        std::map<std::string, kl::Rect> out;
        for (const char* path :
             {"Box", "Box/Number", "Box/Keyed", "Sides", "Sides/Side1", "Held", "Held/Inner",
              "Pointer", "Pair", "Pair/BtnRematch", "Pair/BtnExit", "BtnResume", "BtnResume/Icon"})
            out[path] = RectOf(path);
        return out;
    }
    // The path must name a part that carries a Text component, because the result is used without
    // a null check.
    kl::TextAnchor Alignment(const std::string& path) {
        return Part(path).GetComponent<kl::Text>()->alignment;
    }
    // A picture is turned by a negative x scale. One that has merely moved to the other side keeps
    // a positive scale.
    bool Turned(const std::string& path) { return Part(path).LocalScale().x < 0.0f; }

    kl::test::TempDir dir;
    kl::Engine engine;
    std::unique_ptr<UI::ScreenKit> kit;
    kl::Object* screen = nullptr;
};

// The positions come from float sums, so they are compared within a hundredth of a unit instead of
// exactly.
void ExpectNear(const kl::Rect& a, const kl::Rect& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
    EXPECT_NEAR(a.width, b.width, 0.01f) << what;
    EXPECT_NEAR(a.height, b.height, 0.01f) << what;
}

TEST_F(LayoutMirrorTest, PersianMirrorsTheBoxesAboutTheScreensCentreAndEnglishPutsThemBack) {
    const auto english = Rects();
    ASSERT_TRUE(Languages().SwitchLanguage(LanguageCode::FA));
    const auto persian = Rects();
    for (const auto& [path, rect] : english) {
        kl::Rect mirrored = rect;
        // A rectangle's x is its left edge, so the width comes off as well: a box at 40 that is
        // 300 wide belongs at 1600 - 40 - 300 = 1260.
        mirrored.x = kScreen.x - rect.x - rect.width;
        if (path.rfind("Held", 0) == 0) continue;  // below
        // Finding the prefix at position 0 matches the box and also what it holds, so Sides and
        // Sides/Side1 are both expected not to move.
        const bool keepsSides = path.rfind("Sides", 0) == 0;
        ExpectNear(persian.at(path), keepsSides ? rect : mirrored, path + " in Persian");
    }
    // A box that keeps its place still mirrors what it holds, about its own centre (a team's
    // picker that stays on its team's side).
    const kl::Rect held = RectOf("Held");
    ExpectNear(held, english.at("Held"), "Held in Persian");
    const kl::Rect inner = english.at("Held/Inner");
    // The gap that was on the inner box's left must now be on its right. In a box 200 wide, a part
    // 40 wide that began 10 from the left edge begins at 200 - 10 - 40 = 150.
    EXPECT_NEAR(RectOf("Held/Inner").x, held.x + held.width - (inner.x - held.x) - inner.width,
                0.01f);
    // The arrows trade places: the forward one now sits on the left, where a right-to-left
    // reader looks for what comes next.
    EXPECT_LT(persian.at("Pair/BtnExit").x, persian.at("Pair/BtnRematch").x);

    ASSERT_TRUE(Languages().SwitchLanguage(LanguageCode::EN));
    // This pass skips nothing, so the Held parts must return to their first places too.
    for (const auto& [path, rect] : Rects())
        ExpectNear(rect, english.at(path), path + " back in English");
}

TEST_F(LayoutMirrorTest, TextsCodeWritesSwapSidesKeyedOnesTakeTheLanguagesAndAKeptBoxKeepsBoth) {
    using A = kl::TextAnchor;
    struct Case {
        LanguageCode language;
        A number, keyed, side1;
    };
    // Persian comes round a second time to show that the sides are worked out afresh at each
    // switch. An alignment flipped from whatever it was last, or lost on the way back to English,
    // would show up here.
    for (const Case c : {Case{LanguageCode::FA, A::MiddleRight, A::MiddleRight, A::MiddleLeft},
                         Case{LanguageCode::EN, A::MiddleLeft, A::MiddleLeft, A::MiddleLeft},
                         Case{LanguageCode::FA, A::MiddleRight, A::MiddleRight, A::MiddleLeft}}) {
        ASSERT_TRUE(Languages().SwitchLanguage(c.language));
        const std::string in = std::string(kl::LanguageName(c.language));
        EXPECT_EQ(Alignment("Box/Number"), c.number) << in;
        EXPECT_EQ(Alignment("Box/Keyed"), c.keyed) << in;
        EXPECT_EQ(Alignment("Sides/Side1"), c.side1) << in;
    }
}

TEST_F(LayoutMirrorTest, PicturesThatPointAWayTurnAndOthersDoNot) {
    ASSERT_TRUE(Languages().SwitchLanguage(LanguageCode::FA));
    EXPECT_TRUE(Turned("Pair/BtnRematch"));
    EXPECT_TRUE(Turned("Pair/BtnExit"));
    EXPECT_TRUE(Turned("BtnResume/Icon"));
    // Pointer's pivot is on its left edge, so a negative scale alone would swing the picture to
    // the other side of that point. Its rectangle is checked in the first test, its turn here.
    EXPECT_TRUE(Turned("Pointer"));
    EXPECT_FALSE(Turned("BtnResume")) << "a plain button face has no way to point";
    ASSERT_TRUE(Languages().SwitchLanguage(LanguageCode::EN));
    EXPECT_FALSE(Turned("Pair/BtnRematch"));
    EXPECT_FALSE(Turned("BtnResume/Icon"));
}

TEST_F(LayoutMirrorTest, TheLeftKeyPressesTheArrowOnTheLeftOfTheScreen) {
    auto* stop = Part("Pair").GetComponent<UI::FocusStop>();
    ASSERT_NE(stop, nullptr);
    std::string pressed;
    // The names recorded follow the layout's handler order, not the place on the screen: left
    // stands for BtnRematch even in Persian, where that arrow is drawn on the right.
    stop->left->onClick = [&] { pressed = "BtnRematch"; };
    stop->right->onClick = [&] { pressed = "BtnExit"; };
    for (const auto& [language, onTheLeft] :
         {std::pair{LanguageCode::EN, "BtnRematch"}, std::pair{LanguageCode::FA, "BtnExit"}}) {
        ASSERT_TRUE(Languages().SwitchLanguage(language));
        pressed.clear();
        // Step(false) stands for the left key. It must click stop->left in English and stop->right
        // in Persian, as those are the arrows then drawn on the left.
        ASSERT_TRUE(stop->Step(false));
        EXPECT_EQ(pressed, onTheLeft) << kl::LanguageName(language);
        ASSERT_TRUE(stop->Press());
        EXPECT_EQ(pressed, "BtnExit") << "Enter steps forward in every language";
    }
}

TEST_F(LayoutMirrorTest, AScreenHiddenAtTheSwitchIsMirroredWhenShown) {
    const kl::Rect english = RectOf("Box");
    screen->SetActive(false);
    ASSERT_TRUE(Languages().SwitchLanguage(LanguageCode::FA));
    // No frame runs between showing the screen and measuring it, so the mirrored place must hold
    // as soon as it is shown. The second half checks the same for the way back to English.
    screen->SetActive(true);
    EXPECT_NEAR(RectOf("Box").x, kScreen.x - english.x - english.width, 0.01f);
    screen->SetActive(false);
    ASSERT_TRUE(Languages().SwitchLanguage(LanguageCode::EN));
    screen->SetActive(true);
    EXPECT_NEAR(RectOf("Box").x, english.x, 0.01f);
}

}  // namespace
