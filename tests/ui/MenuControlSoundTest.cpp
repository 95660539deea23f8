/*
 * Checks which sounds the buttons of the friendly team choice and match set-up play. For each case
 * it opens one of the two screens, clears the recorder, clicks one control and compares the
 * recorded clip names with the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/RecordingAudio.h"
#include "ui/MatchSetupFixture.h"
#include "ui/UIControl.h"

namespace {

using Brivo::Kickline::UI::UIControl;

// An empty list is a real expectation: that control has to stay silent.
struct SoundCase {
    const char* name;
    bool onSetup;  // on match set-up, else on the friendly team choice
    const char* control;
    std::vector<std::string> sounds;  // what the press plays, in order
};

class ControlSound : public MatchSetupFixture, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(ControlSound, PlaysWhatTheControlPlays) {
    const SoundCase& c = GetParam();
    // Fills the registry's main menu and coin screen fields before any press that may want to open
    // them.
    StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
    StandIn(&UIControl::m_CoinMenuUI, "CoinMenuUI");
    if (c.onSetup)
        ShowSetup();
    else
        ShowFriendly();
    // The cast holds only because the fixture starts the game with test services, whose audio is
    // the recording one.
    auto& audio = static_cast<kl::RecordingAudio&>(*Ctx().audio());
    // Drops whatever was recorded while the menu started and the screen opened, leaving only the
    // press.
    audio.shots.clear();
    Click(c.onSetup ? Screens().m_MatchItemsMenuUI : Screens().m_FriendlyTeamMenuUI, c.control);
    // Only clip names are kept; pitch and the other recorded values play no part here.
    std::vector<std::string> played;
    for (const auto& shot : audio.shots)
        played.push_back(shot.clip);
    EXPECT_EQ(played, c.sounds);
}

// The length arrow plays Click1 where the ball and pitch arrows play Click, so the clip can't be
// assumed from the kind of control.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlSound,
    ::testing::Values(SoundCase{"FriendlyNext", false, "BtnNext", {"Click"}},
                      SoundCase{"FriendlyBack", false, "BtnBack", {"Click"}},
                      SoundCase{"PickerArrow", false, "Team1Panel/Arrows/BtnRight", {}},
                      SoundCase{"FriendlyCoins", false, "CoinPanel/BtnAddCoin", {}},
                      SoundCase{"NextBall", true, "BallRow/BallArrows/NextBall", {"Click"}},
                      SoundCase{"NextPitch", true, "PitchRow/PitchArrows/NextField", {"Click"}},
                      SoundCase{"LongerMatch", true, "LengthRow/TimeArrows/IncTime", {"Click1"}},
                      SoundCase{"Kit", true, "Teams/Kit1/BtnFirstTeamKit", {}},
                      SoundCase{"SetupBack", true, "BtnBack", {"Click"}},
                      SoundCase{"SetupNext", true, "BtnNext", {"Click"}},
                      SoundCase{"SetupCoins", true, "CoinPanel/BtnAddCoin", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
