#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/KicklineGame.h"
#include "catalog/Content.h"
#include "catalog/DataStorage.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "ui/MatchItemsMenuUI.h"
#include "ui/MatchLoadingMenuUI.h"
#include "ui/UIControl.h"

/// The game's main-menu scene with test services (seeded, memory store, no drawing), for the
/// match set-up and loading screens. Frames run at a fixed 1/60 s.
class MatchSetupFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void SetUp() override { StartMenu(kl::Services::ForTests(7)); }

    void StartMenu(kl::Services services) {
        Brivo::Kickline::App::KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        game = std::make_unique<Brivo::Kickline::App::KicklineGame>(std::move(services), options);
        game->Start("MainMenu");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            game->Engine().Frame(kStep);
    }

    Brivo::Kickline::Catalog::DataStorage& Profile() { return game->Profile(); }
    Brivo::Kickline::Catalog::Content& Catalogue() { return game->Content(); }
    kl::Context& Ctx() { return game->Engine().Ctx(); }
    std::string SceneName() { return game->Engine().ActiveScene()->Name(); }
    Brivo::Kickline::UI::UIControl& Screens() {
        return *game->Engine().ActiveScene()->FindComponent<Brivo::Kickline::UI::UIControl>();
    }
    Brivo::Kickline::UI::MatchItemsMenuUI& Setup() {
        return *game->Engine()
                    .ActiveScene()
                    ->FindComponent<Brivo::Kickline::UI::MatchItemsMenuUI>();
    }
    Brivo::Kickline::UI::MatchLoadingMenuUI& Loading() {
        return *game->Engine()
                    .ActiveScene()
                    ->FindComponent<Brivo::Kickline::UI::MatchLoadingMenuUI>();
    }

    /// Shows set-up as the screens before it do: sides and match type set, then shown; one frame.
    void ShowSetup(int team1 = 4, int team2 = 5, int matchType = 0) {
        Profile().Team1ID = team1;
        Profile().Team2ID = team2;
        Profile().MatchType = matchType;
        Brivo::Kickline::UI::UIControl::Show(Screens().m_MatchItemsMenuUI);
        Frames(1);
    }

    /// A stand-in for a screen another part of the game provides, put into its registry field.
    kl::Object& StandIn(kl::Object* Brivo::Kickline::UI::UIControl::*field,
                        const std::string& name) {
        kl::Object& o = game->Engine().ActiveScene()->CreateObject(name, &Screens().GetObject());
        o.SetActive(false);
        Screens().*field = &o;
        return o;
    }

    std::unique_ptr<Brivo::Kickline::App::KicklineGame> game;
};
