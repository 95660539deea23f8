#include "scenes/ScreenClasses.h"

#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "platform/core/Object.h"
#include "platform/widgets/Image.h"
#include "ui/CoinPanel.h"
#include "ui/CupRewardMenuUI.h"
#include "ui/FreindlyTeamMenuUI.h"
#include "ui/LinkNoticeMenuUI.h"
#include "ui/MatchEndMenuUI.h"
#include "ui/MatchItemsMenuUI.h"
#include "ui/MatchLoadingMenuUI.h"
#include "ui/MatchUI.h"
#include "ui/NoInternetConnectionMenuU.h"
#include "ui/PauseMenuUI.h"
#include "ui/PenaltyShootoutUI.h"
#include "ui/RowData.h"
#include "ui/TeamSelectPanel.h"
#include "ui/WorldCup2022EliminateMenuUI.h"
#include "ui/WorldCup2022GraphMenuUI.h"
#include "ui/WorldCup2022PlayerTeamMenuUI.h"
// The main menu and the screens it opens.
#include "ui/CoinMenuUI.h"
#include "ui/CoinReceiveMenuUI.h"
#include "ui/MainMenuUI.h"
#include "ui/NoCoinMenuUI.h"
#include "ui/RateQuestionMenuUI.h"
#include "ui/TutorialUI.h"
// Coins, the daily video panels and the leagues with their unlocks.
#include "ui/ChampionsUnlockMenuUI.h"
#include "ui/DailyVideoPanel.h"
#include "ui/LaLigaUnlockMenuUI.h"
#include "ui/LeagueSelectUI.h"
#include "ui/PersianLeagueUnlockMenuUI.h"
#include "ui/PremierLeagueUnlockMenuUI.h"
// Two players on one device and the settings screen.
#include "gameplay/SecondJoystick.h"
#include "ui/SettingsMenuUI.h"
// The career.
#include "ui/CareerMenuUI.h"

namespace Brivo::Kickline::Scenes {

UI::ScreenTypes ScreenClasses() {
    UI::ScreenTypes types;
    // The match's touch pad: input, not a screen, but laid out with the in-match display.
    types.Add(UI::ScreenTypeOf<UI::Joystick>("Joystick")
                  .Field("ButtonA", &UI::Joystick::ButtonA)
                  .Field("ButtonB", &UI::Joystick::ButtonB)
                  .Field("ButtonC", &UI::Joystick::ButtonC)
                  .Field("Button_Left", &UI::Joystick::Button_Left)
                  .Field("Button_Right", &UI::Joystick::Button_Right)
                  .Build());
    types.Add(UI::ScreenTypeOf<UI::JoystickButton>("JoystickButton")
                  .Field("ButtonShape", &UI::JoystickButton::ButtonShape)
                  .Build());
    for (auto type : {UI::CoinPanel::Type(), UI::MatchUI::Type(), UI::PauseMenuUI::Type(),
                      UI::MatchEndMenuUI::Type(), UI::NoInternetConnectionMenuU::Type(),
                      UI::TeamSelectPanel::Type(), UI::PenaltyShootoutUI::Type()})
        types.Add(std::move(type));
    // The World Cup screens.
    for (auto type : {UI::WorldCup2022PlayerTeamMenuUI::Type(), UI::WorldCup2022GraphMenuUI::Type(),
                      UI::WorldCup2022EliminateMenuUI::Type(), UI::CupRewardMenuUI::Type()})
        types.Add(std::move(type));
    // The main menu and the screens it opens.
    for (auto type : {UI::MainMenuUI::Type(), UI::CoinMenuUI::Type(), UI::CoinReceiveMenuUI::Type(),
                      UI::NoCoinMenuUI::Type(), UI::TutorialUI::Type(),
                      UI::RateQuestionMenuUI::Type(), UI::LinkNoticeMenuUI::Type()})
        types.Add(std::move(type));
    // Friendly choice, set-up and loading, and the standings row.
    for (auto type : {UI::FreindlyTeamMenuUI::Type(), UI::MatchItemsMenuUI::Type(),
                      UI::MatchLoadingMenuUI::Type(), UI::RowData::Type()})
        types.Add(std::move(type));
    // Coins, the daily video panels and the leagues with their unlocks.
    for (auto type : {UI::WinMenuUI::Type(), UI::CupMenuUI::Type(), UI::LeagueSelectUI::Type(),
                      UI::PersianLeagueUnlockMenuUI::Type(), UI::PremierLeagueUnlockMenuUI::Type(),
                      UI::LaLigaUnlockMenuUI::Type(), UI::ChampionsUnlockMenuUI::Type()})
        types.Add(std::move(type));
    types.Add(UI::SettingsMenuUI::Type());
    types.Add(UI::CareerMenuUI::Type());
    // The mirrored pad of side 2: the buttons of the first pad's class.
    {
        using P = UI::SecondJoystick;
        using Button = UI::JoystickButton* P::*;
        types.Add(UI::ScreenTypeOf<P>("SecondJoystick")
                      .Field("ButtonA", static_cast<Button>(&UI::Joystick::ButtonA))
                      .Field("ButtonB", static_cast<Button>(&UI::Joystick::ButtonB))
                      .Field("ButtonC", static_cast<Button>(&UI::Joystick::ButtonC))
                      .Field("Button_Left", static_cast<Button>(&UI::Joystick::Button_Left))
                      .Field("Button_Right", static_cast<Button>(&UI::Joystick::Button_Right))
                      .Build());
    }
    return types;
}

}  // namespace Brivo::Kickline::Scenes
