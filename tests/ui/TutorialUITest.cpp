/*
 * Runs the tutorial pages and the leave prompt inside a small main menu scene, with scripted
 * touches and mouse input. Build registers the scene, installs an event pump and loads the scene;
 * the tests then set the input flags and step the engine, and the pump turns the flags into input
 * events. Time moves only through Frame, so page timing can be compared exactly. Build has to come
 * first, because the ui, tutorial and prompt pointers are null until the scene callback has run.
 */
#include "ui/TutorialUI.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "platform/audio/RecordingAudio.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/TestDevice.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/widgets/Image.h"
#include "ui/RateQuestionMenuUI.h"
#include "ui/StoreLinks.h"
#include "ui/UIControl.h"

namespace {

using Brivo::Kickline::UI::RateQuestionMenuUI;
using Brivo::Kickline::UI::StoreLinks;
using Brivo::Kickline::UI::TutorialUI;
using Brivo::Kickline::UI::UIControl;

/// The main menu, the tutorial with `pages` pages and the leave prompt under one registry; a
/// finger (or the mouse button) held on the screen while `touching` is set. Frames are a quarter of
/// a second.
class TutorialTest : public ::testing::Test {
protected:
    void Build(int pages) {
        engine.Scenes().Register("MainMenu", [this, pages](kl::Scene& s) {
            auto& root = s.CreateObject("UIControl");
            ui = &root.AddComponent<UIControl>();
            ui->m_MainMenuUI = &s.CreateObject("MainMenuUI", &root);
            ui->m_TutorialUI = &s.CreateObject("TutorialUI", &root);
            // Hidden from the start, so the tutorial is opened by OpenTutorial and its time does
            // not count from the scene load.
            ui->m_TutorialUI->SetActive(false);
            tutorial = &ui->m_TutorialUI->AddComponent<TutorialUI>();
            for (int i = 0; i < pages; ++i) {
                auto& page = s.CreateObject("Page" + std::to_string(i), ui->m_TutorialUI);
                tutorial->m_Tutorials[static_cast<std::size_t>(i)] =
                    &page.AddComponent<kl::Image>();
            }
            ui->m_RateQuestionMenuUI = &s.CreateObject("RateQuestionMenuUI", &root);
            ui->m_RateQuestionMenuUI->SetActive(false);
            prompt = &ui->m_RateQuestionMenuUI->AddComponent<RateQuestionMenuUI>();
            // The prompt gets the fixture's own links, so the address it opens is known to the
            // test.
            prompt->m_Links = &links;
        });
        engine.SetEventPump([this](kl::Input& in) {
            // The exchange clears the flag as it reads it, so one request gives one tap. The early
            // return keeps the held-input code below from touching the same frame.
            if (std::exchange(tapNow, false)) {
                // Down and up between two frames, as a touchpad's tap or a quick finger.
                if (withMouse) {
                    in.SetMouseButton(true);
                    in.SetMouseButton(false);
                } else {
                    // The tap uses finger 1, while the held finger below is 0, so the two are not
                    // mixed up.
                    in.TouchDown(1, {100.0f, 100.0f});
                    in.TouchUp(1);
                }
                return;
            }
            if (withMouse) return in.SetMouseButton(touching);
            // Sends the press only when no touch is down yet, so a held finger is one long touch
            // and not a new one each frame. The release below is guarded the same way.
            if (touching && in.Touches().empty()) in.TouchDown(0, {100.0f, 100.0f});
            if (!touching && !in.Touches().empty()) in.TouchUp(0);
        });
        engine.Scenes().LoadNow("MainMenu");
        Frame();
    }
    // A quarter second is exact in binary, so sums such as 4 × 0.25 hit 1.0 without rounding, and
    // the tests can tell \"exactly one second\" from \"just over\".
    void Frame() { engine.Frame(0.25); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    double Now() { return engine.Ctx().time().time; }
    void OpenTutorial() { UIControl::Go(ui->m_MainMenuUI, ui->m_TutorialUI); }
    /// The page shown, or -1 when none is.
    int Shown() {
        int shown = -1;
        for (int i = 0; i < tutorial->PageCount(); ++i)
            if (tutorial->m_Tutorials[static_cast<std::size_t>(i)]->GetObject().ActiveSelf()) {
                // Looks at every page instead of stopping at the first active one, so that two
                // pages shown together are reported.
                EXPECT_EQ(shown, -1) << "two pages at once";
                shown = i;
            }
        return shown;
    }
    // Needs both halves: the menu visible and the tutorial gone. A tutorial left open over the
    // menu does not count.
    bool InMenu() { return ui->m_MainMenuUI->ActiveSelf() && !ui->m_TutorialUI->ActiveSelf(); }
    // The cast relies on the engine being built from the test services, which supply a recording
    // device. The audio accessor below relies on them too.
    kl::TestDevice& Device() { return static_cast<kl::TestDevice&>(engine.Ctx().device()); }
    const kl::RecordingAudio& Audio() {
        return static_cast<const kl::RecordingAudio&>(*engine.Ctx().audio());
    }

    kl::Engine engine{kl::Services::ForTests()};
    StoreLinks links{"links.json", {{StoreLinks::kGamePage, "https://store.example/kickline"}}, {}};
    UIControl* ui = nullptr;
    TutorialUI* tutorial = nullptr;
    RateQuestionMenuUI* prompt = nullptr;
    bool touching = false;
    bool withMouse = false;  // the primary button held in place of a finger
    bool tapNow = false;     // a tap that lands and lifts before the next frame
};

TEST_F(TutorialTest, AHeldFingerTurnsAPageJustOverEverySecondAndLeavesAfterTheLast) {
    Build(3);
    OpenTutorial();
    EXPECT_EQ(Shown(), 0) << "it opens on the first page";
    const double opened = Now();
    touching = true;
    std::map<int, double> turned;  // page → when it appeared
    // The ten second limit ends the loop if the pages stop turning; the assert after it then fails
    // instead of the test hanging.
    while (!InMenu() && Now() < opened + 10.0) {
        Frame();
        // Only the first sighting of a page is stored, so the map holds the time at which it
        // appeared. The frame that returns to the menu is left out, as no page is current then.
        if (!InMenu() && !turned.count(Shown())) turned[Shown()] = Now();
    }
    ASSERT_TRUE(InMenu());
    // Frames end at 0.25, 0.5, 0.75, 1.0 and 1.25 after opening. At 1.0 the page must still stand,
    // so 1.25 is the first frame that may turn it.
    EXPECT_DOUBLE_EQ(turned.at(1) - opened, 1.25) << "one second exactly is not enough";
    EXPECT_DOUBLE_EQ(turned.at(2) - turned.at(1), 1.25);
    EXPECT_DOUBLE_EQ(Now() - turned.at(2), 1.25);
}

TEST_F(TutorialTest, ATouchInTheFirstSecondDoesNothing) {
    withMouse = true;
    Build(2);
    OpenTutorial();
    // A click at 0.5 s and another ending exactly at one second.
    for (int i = 0; i < 4; ++i) {
        // The button is down in the frames ending at 0.5 s and 1.0 s and up in those ending at
        // 0.25 s and 0.75 s, which makes two separate clicks, both too early.
        touching = i == 1 || i == 3;
        Frame();
    }
    EXPECT_EQ(Shown(), 0);
    // Lets go for one frame, to 1.25 s, so that the turn at 1.5 s comes from a new press.
    touching = false;
    Frame();
    touching = true;
    Frame();
    EXPECT_EQ(Shown(), 1) << "past the second, the next touch turns";
}

TEST_F(TutorialTest, AClickOrATapWithinOneFrameTurnsThePage) {
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse click" : "touch");
        withMouse = mouse;
        // The second round builds the scene again on the same engine, and the callback points ui
        // and tutorial at the new objects.
        Build(2);
        OpenTutorial();
        tapNow = true;
        Frame();
        EXPECT_EQ(Shown(), 0) << "in the first second it does nothing";
        // The early tap was used at 0.25 s. Four frames lead to 1.25 s and the next tap lands at
        // 1.5 s, so a turn there also shows that the early tap was not kept for later.
        Frames(4);
        tapNow = true;
        Frame();
        EXPECT_EQ(Shown(), 1);
        Frames(2);
        EXPECT_EQ(Shown(), 1) << "one tap, one page";
        // Together with the two frames above, one second has passed since the turn. The tap then
        // falls in the frame at 1.25 s, just beyond the limit.
        Frames(2);
        tapNow = true;
        Frame();
        EXPECT_TRUE(InMenu()) << "a tap after the last page returns to the menu";
    }
}

TEST_F(TutorialTest, ASinglePageReturnsToTheMenuOnTheFirstTouchAfterASecond) {
    Build(1);
    OpenTutorial();
    // 1.25 s pass without input, so the time limit is over and only the touch is lacking.
    Frames(5);
    EXPECT_FALSE(InMenu()) << "no touch, no turn";
    touching = true;
    Frame();
    EXPECT_TRUE(InMenu());
    EXPECT_TRUE(Audio().shots.empty()) << "leaving by touch plays nothing";
}

TEST_F(TutorialTest, BackReturnsToTheMenuAndReopeningStartsAgainAtTheFirstPage) {
    Build(3);
    OpenTutorial();
    touching = true;
    // The fifth frame ends at 1.25 s and turns to the second page, so going back happens from a
    // page other than the first.
    Frames(5);
    touching = false;
    ASSERT_EQ(Shown(), 1);
    tutorial->BtnBack();
    EXPECT_TRUE(InMenu());
    OpenTutorial();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(tutorial->m_TutorialNum, 0);
}

TEST_F(TutorialTest, AfterHidingEveryPageATouchASecondLaterShowsTheFirstAgain) {
    Build(2);
    OpenTutorial();
    tutorial->DisableAllTutorials();
    EXPECT_EQ(Shown(), -1);
    // With no page shown the index is -1, so the next turn leads to 0, the first page. The one
    // second wait applies here too: four frames reach 1.0 s and the touch comes at 1.25 s.
    EXPECT_EQ(tutorial->m_TutorialNum, -1);
    Frames(4);
    touching = true;
    Frame();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(TutorialTest, LeavePromptYesOpensTheStorePageNoQuitsBackReturns) {
    Build(1);
    UIControl::Go(ui->m_MainMenuUI, ui->m_RateQuestionMenuUI);
    prompt->Yes();
    EXPECT_EQ(Device().openedUrls, std::vector<std::string>{"https://store.example/kickline"});
    EXPECT_TRUE(ui->m_RateQuestionMenuUI->ActiveSelf()) << "the prompt stays open";
    EXPECT_FALSE(Device().quitRequested);

    prompt->BtnBack();
    EXPECT_TRUE(ui->m_MainMenuUI->ActiveSelf());
    EXPECT_FALSE(ui->m_RateQuestionMenuUI->ActiveSelf());
    EXPECT_FALSE(Device().quitRequested);

    // Counted after the earlier presses, so only a save made by No would change it.
    const int saves = engine.Ctx().store().SaveCount();
    prompt->No();
    EXPECT_TRUE(Device().quitRequested);
    EXPECT_EQ(engine.Ctx().store().SaveCount(), saves) << "nothing more is saved";
    EXPECT_TRUE(Audio().shots.empty()) << "none of the three plays a sound";
}

}  // namespace
