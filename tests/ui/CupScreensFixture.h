#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/KicklineGame.h"
#include "catalog/Content.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"
#include "tournament/LeagueControl.h"
#include "ui/UIControl.h"

/// The game's main-menu scene with test services (seeded, memory store, no drawing), for the
/// World Cup screens. The tournament state is set by hand, as a cup in progress would leave it.
class CupScreensFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void StartMenu(bool debugControls = false, const std::string& scene = "MainMenu") {
        Brivo::Kickline::App::KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        options.debugControls = debugControls;
        game = std::make_unique<Brivo::Kickline::App::KicklineGame>(kl::Services::ForTests(7),
                                                                    options);
        game->Start(scene);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            game->Engine().Frame(kStep);
    }

    /// One frame with the key pressed, then one with it released.
    void TapKey(std::int32_t key) {
        bool down = true;
        game->Engine().SetEventPump([&](kl::Input& in) { in.SetKey(key, down); });
        Frames(1);
        down = false;
        Frames(1);
        game->Engine().SetEventPump(nullptr);
    }

    Brivo::Kickline::Catalog::DataStorage& Profile() { return game->Profile(); }
    Brivo::Kickline::Catalog::LeagueControl& League() { return game->League(); }
    const std::string& Flag(std::int32_t team) {
        return game->Content().m_Teams[static_cast<std::size_t>(team)].FlagImage;
    }
    kl::SettingsStore& Store() { return game->Engine().Ctx().store(); }
    int SceneLoads() { return game->Engine().Scenes().LoadCount(); }
    Brivo::Kickline::UI::UIControl& Screens() { return *Brivo::Kickline::UI::UIControl::Current(); }
    template <class T>
    T& Screen() {
        return *game->Engine().ActiveScene()->FindComponent<T>(true);
    }

    /// A stand-in for a screen another part of the game provides, put into its registry field.
    kl::Object& StandIn(kl::Object* Brivo::Kickline::UI::UIControl::*field,
                        const std::string& name) {
        kl::Object& o = game->Engine().ActiveScene()->CreateObject(name, &Screens().GetObject());
        o.SetActive(false);
        Screens().*field = &o;
        return o;
    }

    /// A cup of player team 5 whose draws went: 5 beat 0, then the left entry of every pair
    /// without team 5 went through.
    void SeedCup(std::int32_t level, std::int32_t player = 5) {
        auto& l = League();
        l.HaveSavedWorldCup2022 = true;
        l.WorldCup2022_Level = level;
        l.WorldCup2022_PlayerTeamID = player;
        l.WorldCup2022_Teams1 = {player, 0, 2, 4, 6, 9, 11, 13, 15, 18, 20, 22, 25, 27, 29, 31};
        l.WorldCup2022_Teams2 = Winners(l.WorldCup2022_Teams1);
        l.WorldCup2022_Teams3 = Winners(l.WorldCup2022_Teams2);
        l.WorldCup2022_Teams4 = Winners(l.WorldCup2022_Teams3);
        l.WorldCup2022_TeamID1 = player;
        l.WorldCup2022_TeamID2 = 0;
        l.WorldCup2022_Eliminated = false;
    }

    std::unique_ptr<Brivo::Kickline::App::KicklineGame> game;

private:
    std::vector<std::int32_t> Winners(const std::vector<std::int32_t>& list) {
        std::vector<std::int32_t> out;
        for (std::size_t k = 0; k + 1 < list.size(); k += 2)
            out.push_back(list[k + 1] == League().WorldCup2022_PlayerTeamID ? list[k + 1]
                                                                            : list[k]);
        return out;
    }
};
