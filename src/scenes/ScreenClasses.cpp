#include "scenes/ScreenClasses.h"

#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "platform/core/Object.h"
#include "platform/widgets/Image.h"
#include "ui/CoinPanel.h"
#include "ui/MatchEndMenuUI.h"
#include "ui/MatchItemsMenuUI.h"
#include "ui/MatchLoadingMenuUI.h"
#include "ui/MatchUI.h"
#include "ui/NoInternetConnectionMenuU.h"
#include "ui/PauseMenuUI.h"
#include "ui/TeamSelectPanel.h"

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
                      UI::TeamSelectPanel::Type()})
        types.Add(std::move(type));
    types.Add(UI::MatchItemsMenuUI::Type());
    types.Add(UI::MatchLoadingMenuUI::Type());
    return types;
}

}  // namespace Brivo::Kickline::Scenes
