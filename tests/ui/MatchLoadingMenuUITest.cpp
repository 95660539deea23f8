#include "ui/MatchLoadingMenuUI.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/MatchSetupFixture.h"

namespace {

struct HoldCase {
    const char* name;
    double frameStep;      // real seconds a frame
    float loadStep;        // load progress a frame
    std::int32_t field;    // the pitch chosen
    const char* scene;     // the match scene it loads
    double switchesAfter;  // seconds of the engine clock from the start of the load
};

class LoadingHold : public MatchSetupFixture, public ::testing::WithParamInterface<HoldCase> {};

// The match scene replaces the menu in the first frame that ends more than four seconds after
// the load began, or when the load is ready if that is later; the progress shows all along.
TEST_P(LoadingHold, SwitchesNoSoonerThanFourSecondsAndNoSoonerThanTheLoad) {
    const HoldCase& c = GetParam();
    game->Engine().Scenes().SetAsyncStep(c.loadStep);
    ShowSetup(4, 5);
    kl::Object* setup = Screens().m_MatchItemsMenuUI;
    if (c.field == 1) Click(setup, "PitchRow/PitchArrows/NextField");
    const double pressed = Now();
    Click(setup, "BtnNext");
    const double start = Loading().StartTime;
    EXPECT_NEAR(start, pressed, 1e-6);
    EXPECT_TRUE(Screens().m_MatchLoadingMenuUI->ActiveSelf());

    double switched = -1.0;
    for (int frame = 0; frame < 2000 && switched < 0.0; ++frame) {
        const auto load = Loading().AsOp;
        const float progress = load->Progress();
        EXPECT_EQ(Loading().LoadingText->text,
                  std::to_string(static_cast<int>(progress * 100.0f)) + " %");
        EXPECT_FLOAT_EQ(Loading().m_ProgressBar->anchorMax.x, progress);
        Frames(1, c.frameStep);
        if (SceneName() != "MainMenu") switched = Now() - start;
    }
    EXPECT_EQ(SceneName(), c.scene);
    EXPECT_GT(switched, c.switchesAfter - 1e-6);
    EXPECT_LE(switched, c.switchesAfter + 2.0 * c.frameStep + 1e-6);
    // The sides travel into the match through the profile.
    EXPECT_EQ(Profile().Team1ID, 4);
    EXPECT_EQ(Profile().Team2ID, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, LoadingHold,
    ::testing::Values(HoldCase{"FastLoad", 1.0 / 60.0, 0.3f, 0, "Scene1", 4.0},
                      HoldCase{"FastLoadSlowFrames", 0.25, 0.3f, 1, "Scene2", 4.0},
                      HoldCase{"SlowLoad", 1.0 / 60.0, 0.9f / 420.0f, 1, "Scene2", 7.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchSetupFixture, LoadingShowsBothTeamsAndHoldsAtNinetyPercent) {
    ShowSetup(4, 5);
    Click(Screens().m_MatchItemsMenuUI, "BtnNext");
    EXPECT_EQ(Loading().TeamLogos[0]->sprite, Catalogue().m_Teams[4].FlagImage);
    EXPECT_EQ(Loading().TeamLogos[1]->sprite, Catalogue().m_Teams[5].FlagImage);
    EXPECT_EQ(Loading().PlayerTeamTitle->text, Catalogue().m_Teams[4].Name);
    EXPECT_EQ(Loading().OpponentTeamTitle->text, Catalogue().m_Teams[5].Name);
    Frames(120);  // two seconds: prepared long ago, still held
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_EQ(Loading().LoadingText->text, "90 %");
    EXPECT_FALSE(Loading().AsOp->allowSceneActivation);
}

}  // namespace
