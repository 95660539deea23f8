#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TempDir.h"
#include "platform/core/Component.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/widgets/Button.h"
#include "scenes/ScreenClasses.h"
#include "ui/UIControl.h"
#include "ui/kit/ScreenData.h"
#include "ui/kit/ScreenKit.h"
#include "ui/kit/ScreenType.h"

namespace {

namespace fs = std::filesystem;
using namespace Brivo::Kickline;
using UI::UIControl;

/// A screen the game does not have: its class and layout live in this test alone, and the
/// registry declares no member for it.
class QuizMenuUI : public kl::Component {
public:
    bool m_Answered = false;

    void BtnAnswer() { m_Answered = true; }
    void BtnClose() {
        if (UIControl* ui = UIControl::Current()) UIControl::Hide(ui->Screen("m_QuizMenuUI"));
    }

    static UI::ScreenType Type() {
        return UI::ScreenTypeOf<QuizMenuUI>("QuizMenuUI")
            .Handler("BtnAnswer", &QuizMenuUI::BtnAnswer)
            .Handler("BtnClose", &QuizMenuUI::BtnClose)
            .State("answered", [](const QuizMenuUI& quiz) { return quiz.m_Answered; })
            .Build();
    }
};

// Answer takes presses until answered; then the thanks and the close control show.
constexpr const char* kQuizLayout = R"({
  "screen": "QuizMenuUI", "registry": "m_QuizMenuUI", "shown": true,
  "children": [
    { "type": "button", "handler": "BtnAnswer", "literal": "?", "activeIf": "!answered" },
    { "type": "label", "name": "Thanks", "literal": "Thanks", "shownIf": "answered" },
    { "type": "button", "handler": "BtnClose", "literal": "x", "shown": false,
      "shownIf": "answered" }
  ]
})";

/// A scene "Quiz" of the made-up screen and the game's pause screen, built by the game's kit
/// with the game's classes and one more registered here.
class MadeUpScreen : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_Dir / "ui" / "screens");
        std::ofstream(m_Dir / "ui" / "scenes.json")
            << R"({"Quiz": {"screens": ["QuizMenuUI", "PauseMenuUI"]}})";
        std::ofstream(m_Dir / "ui" / "screens" / "QuizMenuUI.json") << kQuizLayout;
        fs::copy_file(fs::path(KL_TEST_ASSETS_DIR) / "ui" / "screens" / "PauseMenuUI.json",
                      m_Dir / "ui" / "screens" / "PauseMenuUI.json");
        UI::ScreenTypes types = Scenes::ScreenClasses();
        types.Add(QuizMenuUI::Type());
        const fs::path assets = KL_TEST_ASSETS_DIR;
        m_Kit = std::make_unique<UI::ScreenKit>(UI::Theme::Load(assets / "ui" / "theme.json"),
                                                UI::TextTable::Load(assets, "EN"), std::move(types),
                                                m_Dir.Path());
        m_Engine.Scenes().Register("Quiz", [this](kl::Scene& scene) {
            m_Kit->BuildScene(scene, "Quiz", UI::ScreenData{});
        });
        m_Engine.Scenes().LoadNow("Quiz");
        Frame();
    }

    void Frame() { m_Engine.Frame(1.0 / 60.0); }
    UIControl& Registry() { return *UIControl::Current(); }
    kl::Object& Quiz() { return *Registry().Screen("m_QuizMenuUI"); }
    kl::Button& ButtonAt(const char* path) {
        return *Quiz().Find(path)->GetComponent<kl::Button>();
    }
    bool Listed(const kl::Object& screen) {
        const auto all = Registry().Screens();
        return std::find(all.begin(), all.end(), &screen) != all.end();
    }
    bool Stacked(const kl::Object& screen) {
        const auto stack = Registry().Stack();
        return std::any_of(stack.begin(), stack.end(), [&](const UI::ScreenNavigator* n) {
            return &n->GetObject() == &screen;
        });
    }

    kl::test::TempDir m_Dir;
    std::unique_ptr<UI::ScreenKit> m_Kit;
    kl::Engine m_Engine{kl::Services::ForTests()};
};

// A new screen is a layout and a class: the registry keeps it by the field its layout names,
// shows and hides it like any other, and hands it the keys while shown.
TEST_F(MadeUpScreen, IsShownAndHiddenThroughTheRegistryByItsField) {
    ASSERT_NE(Registry().Screen("m_QuizMenuUI"), nullptr);
    EXPECT_EQ(Quiz().Name(), "QuizMenuUI");
    EXPECT_TRUE(Quiz().ActiveSelf()) << "the layout says it starts shown";
    EXPECT_TRUE(Listed(Quiz())) << "the dump and --screen see every screen";
    EXPECT_TRUE(Stacked(Quiz())) << "keys reach it while shown";
    EXPECT_EQ(Registry().m_PauseMenuUI, Registry().Screen("m_PauseMenuUI"))
        << "a declared field is found by its name too";
    EXPECT_EQ(Registry().Screen("m_NoSuchUI"), nullptr);

    UIControl::Go(&Quiz(), Registry().m_PauseMenuUI);
    Frame();
    EXPECT_FALSE(Quiz().ActiveSelf());
    EXPECT_FALSE(Stacked(Quiz()));
    EXPECT_TRUE(Registry().m_PauseMenuUI->ActiveSelf());

    UIControl::Show(Registry().Screen("m_QuizMenuUI"));
    Frame();
    EXPECT_TRUE(Quiz().ActiveSelf());
    EXPECT_TRUE(Stacked(Quiz()));
}

// The layout's conditions follow the state the class publishes, from the frame it changes.
TEST_F(MadeUpScreen, ConditionsFollowTheClassState) {
    kl::Button& answer = ButtonAt("BtnAnswer");
    EXPECT_TRUE(answer.interactable);
    EXPECT_FALSE(Quiz().Find("Thanks")->ActiveSelf()) << "shown in the layout, not yet answered";
    EXPECT_FALSE(Quiz().Find("BtnClose")->ActiveSelf());

    answer.Click();
    Frame();
    EXPECT_FALSE(answer.interactable);
    EXPECT_TRUE(Quiz().Find("Thanks")->ActiveSelf());
    EXPECT_TRUE(Quiz().Find("BtnClose")->ActiveSelf()) << "hidden in the layout, now answered";

    ButtonAt("BtnClose").Click();
    Frame();
    EXPECT_FALSE(Quiz().ActiveSelf()) << "its class hid it through the registry, by name";
}

// Two screens of a scene filling one field would leave one of them out of every look-up.
TEST(ScreenRegistry, TwoScreensOfASceneCannotFillOneField) {
    const kl::test::TempDir dir;
    fs::create_directories(dir / "ui" / "screens");
    std::ofstream(dir / "ui" / "scenes.json") << R"({"Quiz": {"screens": ["A", "B"]}})";
    for (const char* name : {"A", "B"})
        std::ofstream(dir / "ui" / "screens" / (std::string(name) + ".json"))
            << R"({"screen": "PauseMenuUI", "registry": "m_QuizMenuUI"})";
    const fs::path assets = KL_TEST_ASSETS_DIR;
    const UI::ScreenKit kit(UI::Theme::Load(assets / "ui" / "theme.json"),
                            UI::TextTable::Load(assets, "EN"), Scenes::ScreenClasses(), dir.Path());
    kl::Engine engine(kl::Services::ForTests());
    std::string error;
    engine.Scenes().Register("Quiz", [&](kl::Scene& scene) {
        try {
            kit.BuildScene(scene, "Quiz", UI::ScreenData{});
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
    });
    engine.Scenes().LoadNow("Quiz");
    EXPECT_NE(error.find("ui/screens/B.json: PauseMenuUI: registry field 'm_QuizMenuUI' is "
                         "filled by PauseMenuUI already"),
              std::string::npos)
        << error;
}

}  // namespace
