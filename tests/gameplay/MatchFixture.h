#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/KicklineGame.h"
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "profile/GameSettings.h"
#include "ui/UIControl.h"

/// A real match scene of the game with test services: a seeded generator, a memory store, no
/// drawing. Both characters are computer-free (not steered) unless a test asks otherwise.
class MatchFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void StartMatch(unsigned seed = 7, int side1Control = -1, int side2Control = -1) {
        Brivo::Kickline::App::KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        options.match.side1Control = side1Control;
        options.match.side2Control = side2Control;
        options.match.knockOut = knockOut;
        game = std::make_unique<Brivo::Kickline::App::KicklineGame>(kl::Services::ForTests(seed),
                                                                    options);
        game->Settings().GoalReplays = goalReplays;
        game->Start("Scene1");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            game->Engine().Frame(kStep);
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kStep + 0.5)); }

    Brivo::Kickline::Gameplay::GameControl& Control() {
        return *game->Engine()
                    .ActiveScene()
                    ->FindComponent<Brivo::Kickline::Gameplay::GameControl>();
    }
    Brivo::Kickline::Gameplay::Ball& BallOf() {
        return *game->Engine().ActiveScene()->FindComponent<Brivo::Kickline::Gameplay::Ball>();
    }
    kl::Rigidbody2D& BallBody() { return *BallOf().GetObject().GetComponent<kl::Rigidbody2D>(); }
    Brivo::Kickline::UI::UIControl& Screens() {
        return *game->Engine().ActiveScene()->FindComponent<Brivo::Kickline::UI::UIControl>();
    }
    kl::Time& Clock() { return game->Engine().Ctx().time(); }
    /// Runs frames until the goal sequence has handed play back (at most `limit` seconds).
    bool RunUntilPlaying(double limit = 3.0) {
        for (int i = 0; i < static_cast<int>(limit / kStep); ++i) {
            Frames(1);
            if (Control().m_GameState == 1) return true;
        }
        return false;
    }

    std::unique_ptr<Brivo::Kickline::App::KicklineGame> game;
    /// Whether the match must have a winner; absent: as the profile's match kind says.
    std::optional<bool> knockOut;
    /// Off: the goal sequence runs on its own timing, as the rules' tests expect.
    bool goalReplays = false;
};
