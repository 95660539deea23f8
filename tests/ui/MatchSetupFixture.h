#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/KicklineGame.h"
#include "catalog/Content.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"
#include "ui/FreindlyTeamMenuUI.h"
#include "ui/MatchItemsMenuUI.h"
#include "ui/MatchLoadingMenuUI.h"
#include "ui/UIControl.h"

/// The game's main-menu scene with test services (seeded, memory store, no drawing), for the
/// friendly team choice, match set-up and loading screens. Frames run at a fixed 1/60 s unless
/// told otherwise.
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
    void Frames(int n, double step = kStep) {
        for (int i = 0; i < n; ++i)
            game->Engine().Frame(step);
    }

    Brivo::Kickline::Catalog::DataStorage& Profile() { return game->Profile(); }
    Brivo::Kickline::Catalog::Content& Catalogue() { return game->Content(); }
    kl::Context& Ctx() { return game->Engine().Ctx(); }
    double Now() { return Ctx().time().time; }
    std::string SceneName() { return game->Engine().ActiveScene()->Name(); }
    Brivo::Kickline::UI::UIControl& Screens() {
        return *game->Engine().ActiveScene()->FindComponent<Brivo::Kickline::UI::UIControl>();
    }
    template <class T>
    T& ScreenOf() {
        return *game->Engine().ActiveScene()->FindComponent<T>();
    }
    Brivo::Kickline::UI::FreindlyTeamMenuUI& Friendly() {
        return ScreenOf<Brivo::Kickline::UI::FreindlyTeamMenuUI>();
    }
    Brivo::Kickline::UI::MatchItemsMenuUI& SetupScreen() {
        return ScreenOf<Brivo::Kickline::UI::MatchItemsMenuUI>();
    }
    Brivo::Kickline::UI::MatchLoadingMenuUI& Loading() {
        return ScreenOf<Brivo::Kickline::UI::MatchLoadingMenuUI>();
    }

    /// The object at `path` under a screen (e.g. "BallRow/BallArrows/NextBall"), or null.
    static kl::Object* Part(kl::Object* screen, const std::string& path) {
        return screen ? screen->Find(path) : nullptr;
    }
    bool Shown(kl::Object* screen, const std::string& path) {
        kl::Object* o = Part(screen, path);
        EXPECT_NE(o, nullptr) << "no '" << path << "'";
        return o && o->ActiveInHierarchy();
    }
    /// Clicks the control as a player would: only a shown one takes the click. One frame.
    void Click(kl::Object* screen, const std::string& path) {
        kl::Object* o = Part(screen, path);
        ASSERT_NE(o, nullptr) << "no '" << path << "'";
        auto* button = o->GetComponent<kl::Button>();
        ASSERT_NE(button, nullptr) << path << " is no button";
        ASSERT_TRUE(o->ActiveInHierarchy()) << path << " is hidden";
        button->Click();
        Frames(1);
    }

    /// Team choice as the main menu's friendly control leaves it: a friendly, the screen shown,
    /// one frame (the pickers start at the first team).
    void ShowFriendly() {
        Profile().MatchType = Brivo::Kickline::Catalog::MatchTypes::Friendly;
        Brivo::Kickline::UI::UIControl::Show(Screens().m_FriendlyTeamMenuUI);
        Frames(1);
    }
    /// Shows set-up as the screens before it do: sides and match type set, then shown; one frame.
    void ShowSetup(int team1 = 4, int team2 = 5,
                   std::int32_t matchType = Brivo::Kickline::Catalog::MatchTypes::Friendly) {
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
