// The kits chosen on match set-up are the kits the match's figures wear, with side 2 in its
// other kit where the two clash; the set-up shows the kits that will be played.
#include <gtest/gtest.h>

#include <string>

#include "catalog/Kit.h"
#include "gameplay/Player.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Image.h"
#include "ui/MatchSetupFixture.h"

namespace {

using Brivo::Kickline::Catalog::Kit;
using Brivo::Kickline::Gameplay::Player;

// The presses are what the player chooses and the plays numbers are the kits expected on the
// pitch. They part where the kits clash: with no press both sides choose kit 0, and in the Iran
// and England row side 2 then plays in kit 1, while with both pressed it goes from 1 back to 0.
struct KitsCase {
    const char* name;
    int team1, team2;
    bool press1, press2;  // the kit shirts pressed on set-up (each takes the team's second kit)
    std::int32_t plays1, plays2;
};

class ChosenKits : public MatchSetupFixture, public ::testing::WithParamInterface<KitsCase> {
protected:
    /// The sprite `part` of side `player`'s figure draws.
    static std::string PartSprite(const Player& player, const std::string& body, const char* part) {
        // The figure's body is a child named after its prefab, with the parts below it. A part
        // that is not found gives a text with its name, so the comparison fails readably instead
        // of dereferencing null.
        const kl::Object* o = player.GetObject().Find(body + "/" + part);
        return o ? o->GetComponent<kl::SpriteRenderer>()->sprite : "(no " + std::string(part) + ")";
    }
};

TEST_P(ChosenKits, TheMatchDrawsTheKitsTheSetupShows) {
    const KitsCase& c = GetParam();
    // Kit 0 is saved for both sides because the first show reloads the stored kits; one press then
    // surely means the second kit.
    Profile().Team1Kit = 0;
    Profile().Team2Kit = 0;
    Profile().SaveData();
    ShowSetup(c.team1, c.team2);
    kl::Object* setup = Screens().m_MatchItemsMenuUI;
    if (c.press1) Click(setup, "Teams/Kit1/BtnFirstTeamKit");
    if (c.press2) Click(setup, "Teams/Kit2/BtnSecondTeamKit");
    const auto& teams = Catalogue().m_Teams;
    const auto swatch = [](const kl::Button* b) {
        return b->GetObject().GetComponent<kl::Image>()->color;
    };
    EXPECT_EQ(swatch(SetupScreen().m_FirstTeamKit), teams[c.team1].KitColor[c.plays1]);
    EXPECT_EQ(swatch(SetupScreen().m_SecondTeamKit), teams[c.team2].KitColor[c.plays2])
        << "set-up shows the kit side 2 will play in";

    // Starts the match scene directly, without the loading screen, so the choices reach it through
    // the profile.
    game->Start("Scene1");
    Frames(1);
    int seen = 0;
    for (const Player* player : game->Engine().ActiveScene()->FindComponents<Player>()) {
        const bool first = player->m_PlayerNumber == 1;
        // When a team plays itself both sides get the same entry here, and the kit number alone
        // tells them apart.
        const auto& team = teams[first ? c.team1 : c.team2];
        const Kit kit = Kit::Of(team, first ? c.plays1 : c.plays2);
        const std::string& body = team.Players[0].m_BodyPrefab.name;
        const std::string side = "side " + std::to_string(player->m_PlayerNumber);
        // Compares sprite names made from a base picture and a colour, so each part shows which
        // kit colour it was given.
        EXPECT_EQ(PartSprite(*player, body, "Torso"),
                  kl::SpriteManifest::TintedName("torso", kit.shirt))
            << side;
        EXPECT_EQ(PartSprite(*player, body, "NearSleeve"),
                  kl::SpriteManifest::TintedName("sleeve", kit.shirt))
            << side;
        EXPECT_EQ(PartSprite(*player, body, "Shorts"),
                  kl::SpriteManifest::TintedName("shorts", kit.shorts))
            << side;
        // The leg picture carries the colour of the socks, not that of the shorts.
        EXPECT_EQ(PartSprite(*player, body, "NearLeg"),
                  kl::SpriteManifest::TintedName("leg", kit.socks))
            << side;
        ++seen;
    }
    // Without this count the loop would pass with no figures in the scene.
    EXPECT_EQ(seen, 2);
}

// Team ids: Qatar 0, England 4, Iran 5, Denmark 14, Tunisia 15, Argentina 8, Uruguay 30.
INSTANTIATE_TEST_SUITE_P(
    Kits, ChosenKits,
    ::testing::Values(KitsCase{"IranInRedAgainstEngland", 5, 4, true, false, 1, 0},
                      KitsCase{"WhiteAgainstWhiteEnglandInRed", 5, 4, false, false, 0, 1},
                      KitsCase{"RedAgainstRedEnglandInWhite", 5, 4, true, true, 1, 0},
                      KitsCase{"TunisiaChoosesWhiteAgainstDenmark", 14, 15, false, true, 0, 1},
                      KitsCase{"TwoSkyBluesUruguayInWhite", 8, 30, false, false, 0, 1},
                      KitsCase{"QatarAgainstItself", 0, 0, false, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
