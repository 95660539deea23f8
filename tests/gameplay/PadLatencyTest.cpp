// A finger that lands on the on-screen pad steers the character in the frame that reads it, so
// the character moves at the next physics step: one frame, the best the frame order allows.
// The real match scene, drawn offscreen so the pad's buttons are hit where a player sees them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/KicklineGame.h"
#include "gameplay/GameControl.h"
#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerPhysics.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/TestDevice.h"
#include "platform/input/Input.h"
#include "platform/input/UiRaycast.h"
#include "platform/render/SdlRenderer.h"

namespace {

using Brivo::Kickline::App::KicklineGame;
using Brivo::Kickline::Gameplay::GameControl;
using Brivo::Kickline::Gameplay::Player;
using Brivo::Kickline::UI::Joystick;
using Brivo::Kickline::UI::JoystickButton;

// One physics step in every frame, so "the next step" is "the next frame".
constexpr double kFrame = 0.02;

struct PadCase {
    const char* what;
    JoystickButton* Joystick::*button;
    int axis;    // 0 x, 1 y
    float sign;  // which way the character must go
};

class PadLatency : public ::testing::TestWithParam<PadCase> {
protected:
    void SetUp() override {
        auto services = kl::Services::ForTests(7);
        kl::SdlRenderer::Options o;
        o.mode = kl::SdlRenderer::Mode::Offscreen;
        o.width = 1280;
        o.height = 720;
        o.assetsDir = KL_TEST_ASSETS_DIR;
        services.renderer = std::make_unique<kl::SdlRenderer>(o);
        KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        options.match.side1Control = 1;  // the person
        options.match.side2Control = -1;
        game = std::make_unique<KicklineGame>(std::move(services), options);
        game->Engine().SetEventPump([this](kl::Input& in) {
            if (auto act = std::exchange(next, {})) act(in);
        });
        dynamic_cast<kl::TestDevice&>(game->Engine().Ctx().device()).platform =
            kl::PlatformKind::Android;
        game->Start("Scene1");
    }
    void Frame() { game->Engine().Frame(kFrame); }
    Player& Side1() {
        return *game->Engine().ActiveScene()->FindComponent<GameControl>()->m_Players[0];
    }
    float Along(int axis) {
        const kl::Vec3 p = Side1().GetObject().Position();
        return axis == 0 ? p.x : p.y;
    }

    std::unique_ptr<KicklineGame> game;
    std::function<void(kl::Input&)> next;  // delivered at the start of the next frame
};

TEST_P(PadLatency, ATouchMovesTheCharacterInTheNextFrame) {
    const PadCase& c = GetParam();
    // Kick-off: the character lands and its control is handed over.
    for (int i = 0; i < 100 && !(Side1().m_ControlEnabled && Side1().MyPlayerPhys &&
                                 Side1().MyPlayerPhys->m_IsOnGround);
         ++i)
        Frame();
    for (int i = 0; i < 25; ++i)
        Frame();  // at rest
    ASSERT_TRUE(Side1().m_ControlEnabled);
    Joystick* pad = Joystick::m_Main.Get();
    ASSERT_NE(pad, nullptr);
    const kl::Object& button = (pad->*c.button)->GetObject();
    const std::optional<kl::Rect> r = kl::ScreenRect(button);
    ASSERT_TRUE(r) << button.Name();
    const kl::Vec2 centre{r->x + 0.5f * r->width, r->y + 0.5f * r->height};
    ASSERT_EQ(kl::UiRaycastAll(*game->Engine().ActiveScene(), centre, "UI").front(), &button)
        << "the finger lands on " << button.Name();

    const float before = Along(c.axis);
    next = [centre](kl::Input& in) { in.TouchDown(1, centre); };
    Frame();  // frame N reads the finger
    EXPECT_TRUE((pad->*c.button)->Hold);
    EXPECT_NEAR(Along(c.axis), before, 0.02f) << "its physics step came before the finger";
    Frame();  // N + 1
    EXPECT_GT(c.sign * (Along(c.axis) - before), 0.1f) << "moved at the first step after it";
}

INSTANTIATE_TEST_SUITE_P(Buttons, PadLatency,
                         ::testing::Values(PadCase{"Right", &Joystick::Button_Right, 0, 1.0f},
                                           PadCase{"Left", &Joystick::Button_Left, 0, -1.0f},
                                           PadCase{"Jump", &Joystick::ButtonA, 1, 1.0f}),
                         [](const ::testing::TestParamInfo<PadCase>& info) {
                             return info.param.what;
                         });

}  // namespace
