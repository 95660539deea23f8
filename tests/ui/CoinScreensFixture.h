#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/KicklineGame.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/device/TestDevice.h"
#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"
#include "ui/UIControl.h"

/// The game's main-menu scene with test services: a test device (desktop by default) and the
/// scripted advertising service, so a test can pretend to be a phone and answer its videos.
class CoinScreensFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void SetUp() override {
        game.reset();
        Brivo::Kickline::App::KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        game = std::make_unique<Brivo::Kickline::App::KicklineGame>(kl::Services::ForTests(7),
                                                                    options);
        game->Start("MainMenu");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            game->Engine().Frame(kStep);
    }

    /// A phone on the given network.
    void Phone(kl::Reachability net = kl::Reachability::LocalAreaNetwork) {
        Device().platform = kl::PlatformKind::Android;
        Device().reachability = net;
    }

    kl::Context& Ctx() { return game->Engine().Ctx(); }
    kl::TestDevice& Device() { return dynamic_cast<kl::TestDevice&>(Ctx().device()); }
    kl::ScriptedAdService& Ads() { return dynamic_cast<kl::ScriptedAdService&>(*Ctx().ads()); }
    kl::Log& Log() { return Ctx().log(); }
    Brivo::Kickline::Catalog::DataStorage& Profile() { return game->Profile(); }
    kl::SettingsStore& Store() { return Ctx().store(); }
    Brivo::Kickline::UI::UIControl& Screens() { return *Brivo::Kickline::UI::UIControl::Current(); }
    template <class T>
    T& Screen() {
        return *game->Engine().ActiveScene()->FindComponent<T>(true);
    }
    bool Shown(kl::Object* Brivo::Kickline::UI::UIControl::*field) {
        kl::Object* o = Screens().*field;
        return o && o->ActiveSelf();
    }
    void Show(kl::Object* Brivo::Kickline::UI::UIControl::*field) {
        Brivo::Kickline::UI::UIControl::Show(Screens().*field);
    }
    /// Loads the main menu anew (a new scene instance), as returning from a match does; at
    /// once, so nothing queued is delivered to the old scene first.
    void ReloadScene() { Ctx().scenes().LoadNow("MainMenu"); }

    std::unique_ptr<Brivo::Kickline::App::KicklineGame> game;
};
