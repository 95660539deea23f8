/*
 * Checks what a running match puts on the screen, from the clock, score and flags to overlays and
 * a timed banner. Most cases start a match through the fixture, change the match control or the
 * profile directly, step a frame so that the widgets catch up, and then read the widgets back. The
 * banner case at the end builds its own engine instead, with a renderer that runs just the GUI
 * pass, so that the draw commands themselves can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "catalog/Content.h"
#include "gameplay/MatchFixture.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "ui/CoinPanel.h"
#include "ui/MatchText.h"
#include "ui/MatchUI.h"
#include "ui/NoInternetConnectionMenuU.h"

namespace {

using Brivo::Kickline::UI::MatchUI;

class MatchDisplayTest : public MatchFixture {
protected:
    // Looked up afresh in the active scene and dereferenced unchecked, so a scene with a MatchUI
    // must be running before the call.
    MatchUI& Display() { return *game->Engine().ActiveScene()->FindComponent<MatchUI>(); }
};

TEST_F(MatchDisplayTest, ShowsWholeSecondsLeftWithTheFractionCutOff) {
    StartMatch();
    struct Case {
        float left;
        const char* shown;
    };
    // 39.99 and 25.5 tell cutting from rounding, which would show 40 and 26; 0.5 shows that the
    // last part second already reads 0.
    for (const Case c :
         {Case{39.99f, "39"}, Case{10.0f, "10"}, Case{0.5f, "0"}, Case{25.5f, "25"}}) {
        // The step is added up front because the frame takes it off before the text is read:
        // without it 10.0 would have dropped just below ten and read 9.
        Control().MatchTime = c.left + static_cast<float>(kStep);  // the next frame takes a step
        Frames(1);
        EXPECT_EQ(Display().MatchTime->text, c.shown) << c.left;
    }
}

TEST_F(MatchDisplayTest, ShowsBothFlagsAndTheScoreWhileTheClockStandsDuringAGoal) {
    StartMatch();
    // The ids are set after StartMatch, so the flags checked below must come from the profile as
    // it stands later.
    game->Profile().Team1ID = 4;
    game->Profile().Team2ID = 5;
    Seconds(3.0);
    // The argument is not the index of the side that scores: trigger 1 gives the goal to index 0
    // of the scores.
    Control().HandleGoalTrigger(1);
    Frames(1);
    const std::string frozen = Display().MatchTime->text;
    EXPECT_EQ(Display().TeamScores[0]->text, "1");
    EXPECT_EQ(Display().TeamScores[1]->text, "0");
    EXPECT_EQ(Display().TeamLogo1->sprite, game->Content().m_Teams[4].FlagImage);
    EXPECT_EQ(Display().TeamLogo2->sprite, game->Content().m_Teams[5].FlagImage);
    // Longer than one whole second, so a clock still running would be sure to show another number.
    Seconds(1.2);
    EXPECT_EQ(Display().MatchTime->text, frozen);
}

TEST_F(MatchDisplayTest, PauseButtonPausesTheMatch) {
    StartMatch();
    Display().BtnPause();
    EXPECT_TRUE(Control().Pause);
    EXPECT_FALSE(Screens().m_MatchUI->ActiveSelf());
    EXPECT_TRUE(Screens().m_PauseMenuUI->ActiveSelf());
}

TEST_F(MatchDisplayTest, RegistryGivesEveryCanvasTheEventCameraHiddenOnesToo) {
    StartMatch();
    auto& registry = Screens();
    // What the registry should have found: the canvases of its own screens, shown or not.
    std::set<kl::Canvas*> screenCanvases;
    for (const kl::Object* screen : registry.Screens())
        if (screen)
            for (auto* canvas : screen->GetComponentsInChildren<kl::Canvas>(true))
                screenCanvases.insert(canvas);
    ASSERT_NE(registry.m_PauseMenuUI, nullptr);
    ASSERT_FALSE(registry.m_PauseMenuUI->ActiveInHierarchy()) << "a hidden screen is among them";
    ASSERT_TRUE(screenCanvases.count(registry.m_PauseMenuUI->GetComponent<kl::Canvas>()));

    // Compared as sets, so a canvas too many fails as well as one too few, while order does not
    // matter.
    const auto found = registry.GetObject().GetComponentsInChildren<kl::Canvas>(true);
    EXPECT_EQ(std::set<kl::Canvas*>(found.begin(), found.end()), screenCanvases)
        << "every canvas under the registry belongs to one of its screens";
    for (auto* canvas : screenCanvases)
        EXPECT_EQ(canvas->camera, registry.m_EventCamera) << canvas->GetObject().Name();
    const auto& lines = game->Engine().Ctx().log().Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::to_string(screenCanvases.size())), 1)
        << "one line with the number of canvases, and nothing else on it";
    EXPECT_EQ(Brivo::Kickline::UI::UIControl::Current(), &registry);
}

TEST_F(MatchDisplayTest, CoinCounterCountsToTheBalanceFromTheFrameOfTheChange) {
    StartMatch();
    kl::Scene& scene = *game->Engine().ActiveScene();
    kl::Object& panel = scene.CreateObject("CoinPanel");
    auto& text = panel.AddComponent<kl::Text>();
    auto& coins = panel.AddComponent<Brivo::Kickline::UI::CoinPanel>();
    // The panel is built by hand, so its text and its profile are wired here before the first
    // frame runs.
    coins.CoinCountText = &text;
    coins.m_DataStorage = &game->Profile();
    Frames(1);
    EXPECT_EQ(text.text, "0");
    game->Profile().Coin = 12500;
    Frames(1);
    const int counted = std::stoi(text.text);
    EXPECT_GT(counted, 0) << "the count starts in the frame of the change";
    EXPECT_LT(counted, 12500);
    // Turns the counting time into frames at 60 a second; the cast drops any fraction of a frame
    // and the extra frame makes up for it.
    Frames(static_cast<int>(Brivo::Kickline::UI::CoinPanel::kCountSeconds * 60) + 1);
    EXPECT_EQ(text.text, "12500") << "no grouping, no padding";
}

TEST_F(MatchDisplayTest, NoInternetScreenClosesOnYesAndLeavesTheScreenBeneath) {
    StartMatch();
    auto& registry = Screens();
    kl::Object& overlay = game->Engine().ActiveScene()->CreateObject("NoInternetConnectionMenuUI");
    auto& menu = overlay.AddComponent<Brivo::Kickline::UI::NoInternetConnectionMenuU>();
    registry.m_NoInternetConnectionMenuUI = &overlay;
    menu.Yes();
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_TRUE(registry.m_MatchUI->ActiveSelf());
}

/// Runs the immediate-mode pass of a scene into its Gui, like the real renderer.
class GuiOnlyRenderer : public kl::Renderer {
public:
    void DrawFrame(kl::Scene& scene) override {
        GetGui().BeginFrame(ScreenSize());
        RunGuiPass(scene);
    }
    // A fixed size, so that boxes given as fractions of the screen come out as known pixels.
    kl::Vec2 ScreenSize() const override { return {1280.0f, 720.0f}; }
    bool Screenshot(const std::filesystem::path&) override { return false; }
};

TEST(MatchText, DrawsItsPictureCentredAndGoesAfterFourSeconds) {
    auto services = kl::Services::ForTests();
    services.renderer = std::make_unique<GuiOnlyRenderer>();
    kl::Engine engine(std::move(services));
    engine.Scenes().Register("T", [](kl::Scene& s) {
        auto& text = s.CreateObject("Banner").AddComponent<Brivo::Kickline::UI::MatchText>();
        text.Image = "goal_banner";
        text.Position = {0.5f, 0.5f};
        text.Size = {0.5f, 0.25f};
    });
    engine.Scenes().LoadNow("T");
    engine.Frame(1.0 / 60.0);
    const auto& commands = engine.Ctx().renderer()->GetGui().Commands();
    ASSERT_EQ(commands.size(), 1u);
    // Position is the centre of the picture and both settings are fractions of 1280 by 720. The
    // size is 640 by 180 and the centre 640, 360, so the corner lies at 640 - 320 = 320 and 360 -
    // 90 = 270.
    EXPECT_EQ(commands[0].box, (kl::Rect{320.0f, 270.0f, 640.0f, 180.0f}));
    EXPECT_EQ(commands[0].texture, "goal_banner");

    // With the frame already run this makes 239 frames, about 3.98 seconds, so the banner must
    // still be there.
    for (int i = 0; i < 238; ++i)
        engine.Frame(1.0 / 60.0);
    EXPECT_NE(engine.ActiveScene()->Find("Banner"), nullptr);
    // Three more make 242 frames, about 4.03 seconds, just past the limit.
    for (int i = 0; i < 3; ++i)
        engine.Frame(1.0 / 60.0);
    EXPECT_EQ(engine.ActiveScene()->Find("Banner"), nullptr);
}

}  // namespace
