/*
 * Follows a background scene load frame by frame. Progress grows by a set step per frame and holds
 * at 0.9 until activation is allowed; only then does the new scene replace the active one and
 * progress reach 1.
 */
#include <gtest/gtest.h>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

TEST(AsyncSceneLoad, ProgressHoldsUntilActivationIsAllowed) {
    kl::Engine engine{kl::Services::ForTests()};
    engine.Scenes().Register("A", [](kl::Scene& s) { s.CreateObject("InA"); });
    engine.Scenes().Register("B", [](kl::Scene& s) { s.CreateObject("InB"); });
    engine.Scenes().LoadNow("A");
    auto load = engine.Scenes().LoadSceneAsync("B");
    // Far more frames than the load needs, so the 0.9 below is a lasting hold and not a value
    // caught in passing.
    for (int i = 0; i < 120; ++i)
        engine.Frame(kStep);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(engine.ActiveScene()->Name(), "A");
    load->allowSceneActivation = true;
    engine.Frame(kStep);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(engine.ActiveScene()->Name(), "B");
    EXPECT_NE(engine.ActiveScene()->Find("InB"), nullptr);
}

TEST(AsyncSceneLoad, ASlowerStepReachesTheHoldPointLater) {
    kl::Engine engine{kl::Services::ForTests()};
    engine.Scenes().Register("A", [](kl::Scene&) {});
    engine.Scenes().Register("B", [](kl::Scene&) {});
    engine.Scenes().LoadNow("A");
    engine.Scenes().SetAsyncStep(0.1f);
    auto load = engine.Scenes().LoadSceneAsync("B");
    // Allowed from the start, so only the step size decides when the scene changes.
    load->allowSceneActivation = true;
    for (int i = 0; i < 5; ++i)
        engine.Frame(kStep);
    EXPECT_NEAR(load->Progress(), 0.5f, 1e-5f);
    EXPECT_EQ(engine.ActiveScene()->Name(), "A");
    // Five steps of 0.1 gave 0.5; four more reach 0.9, and the scene must change within those four
    // frames.
    for (int i = 0; i < 4 && !load->IsDone(); ++i)
        engine.Frame(kStep);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(engine.ActiveScene()->Name(), "B");
}

}  // namespace
