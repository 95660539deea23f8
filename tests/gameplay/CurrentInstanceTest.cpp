#include <gtest/gtest.h>

#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/Joystick.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerPhysics.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using Brivo::Kickline::Gameplay::Ball;
using Brivo::Kickline::Gameplay::GameControl;
using Brivo::Kickline::Gameplay::Player;
using Brivo::Kickline::Gameplay::PlayerPhysics;
using Brivo::Kickline::UI::Joystick;

/// The match objects read the ball, pad and controller through their current instances: after a
/// scene change those are null until the new scene makes its own, and nothing of the freed scene
/// is followed (the sanitizer catches any use of the freed memory).
TEST(CurrentInstance, ReferencesLeftByAnUnloadedSceneAreNotFollowed) {
    kl::Engine engine(kl::Services::ForTests());
    engine.Scenes().Register("Old", [](kl::Scene& s) {
        s.CreateObject("GameControl").AddComponent<GameControl>();
        s.CreateObject("Ball").AddComponent<Ball>();
        s.CreateObject("Joystick").AddComponent<Joystick>();
    });
    Player* human = nullptr;
    Player* computer = nullptr;
    engine.Scenes().Register("New", [&](kl::Scene& s) {
        auto character = [&s](const char* name, int control) {
            kl::Object& o = s.CreateObject(name);
            o.AddComponent<kl::Rigidbody2D>().gravityScale = 0.0f;
            o.AddComponent<PlayerPhysics>();
            auto& p = o.AddComponent<Player>();
            p.m_ControlType = control;
            return &p;
        };
        human = character("Human", 1);
        computer = character("Computer", 0);
        computer->m_PlayerNumber = 2;
        computer->GetObject().SetPosition({-40.0f, 0.0f, 0.0f});
    });
    engine.Scenes().LoadNow("Old");
    ASSERT_NE(GameControl::m_Main.Get(), nullptr);
    engine.Scenes().LoadNow("New");
    EXPECT_EQ(GameControl::m_Main.Get(), nullptr) << "cleared with its scene";
    EXPECT_EQ(Ball::m_Main.Get(), nullptr);
    for (int i = 0; i < 5; ++i)
        engine.Frame(1.0 / 60.0);
    EXPECT_EQ(computer->MyPlayerPhys->m_MovementInput.x, 0.0f) << "no ball yet";

    // A ball of this scene becomes the current one and is followed.
    kl::Scene& scene = *engine.ActiveScene();
    kl::Object& ballObject = scene.CreateObject("Ball");
    ballObject.SetPosition({-10.0f, 2.0f, 0.0f});
    kl::Object& marker = scene.CreateObject("Marker", &ballObject);
    auto& ball = ballObject.AddComponent<Ball>();
    ball.m_BallInRangInd = &marker;
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(Ball::m_Main.Get(), &ball);
    EXPECT_EQ(computer->MyPlayerPhys->m_MovementInput.x, 1.0f) << "runs at the new ball";
    EXPECT_FALSE(marker.ActiveSelf()) << "no controller in this scene, no characters to reach";
    EXPECT_EQ(human->MyPlayerPhys->m_MovementInput.x, 0.0f);
}

}  // namespace
