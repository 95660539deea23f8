/*
 * Starts the real game on its main menu with a test device that either opens web addresses or
 * refuses them, then presses the store controls. When the device refuses, the address has to
 * appear in a notice over the menu; when it accepts, the address goes to the device and no notice
 * appears. Start() must come first in a test, since the device and the game are null until then.
 */
#include "ui/LinkNoticeMenuUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/KicklineGame.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/TestDevice.h"
#include "platform/widgets/Text.h"
#include "ui/MainMenuUI.h"
#include "ui/RateQuestionMenuUI.h"
#include "ui/UIControl.h"

namespace {

using Brivo::Kickline::App::KicklineGame;
using Brivo::Kickline::UI::LinkNoticeMenuUI;
using Brivo::Kickline::UI::MainMenuUI;
using Brivo::Kickline::UI::RateQuestionMenuUI;
using Brivo::Kickline::UI::UIControl;

// These must equal the addresses in the links file that the game loads from the test assets.
constexpr char kGamePage[] = "https://cafebazaar.ir/app/com.brivo.kickline";
constexpr char kDeveloperPage[] = "https://cafebazaar.ir/developer/brivo";

/// The real main menu with the store addresses of the game's links file.
class LinkNoticeTest : public ::testing::Test {
public:
    void Start(bool opensUrls) {
        kl::Services services = kl::Services::ForTests();
        // Taken before the services are moved into the game, which owns the device from then on;
        // the pointer is good for as long as that game lives.
        device = static_cast<kl::TestDevice*>(services.device.get());
        device->opensUrls = opensUrls;
        KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        game = std::make_unique<KicklineGame>(std::move(services), options);
        // The log has to keep its lines for Contains() to find them later.
        game->Engine().Ctx().log().SetKeepLines(true);
        game->Start("MainMenu");
        Frame();
    }
    void Frame() { game->Engine().Frame(1.0 / 60.0); }
    template <typename T>
    T& Screen() {
        return *game->Engine().ActiveScene()->FindComponent<T>();
    }
    UIControl& Screens() { return Screen<UIControl>(); }
    bool NoticeShown() { return Screens().m_LinkNoticeMenuUI->ActiveSelf(); }

    kl::TestDevice* device = nullptr;
    std::unique_ptr<KicklineGame> game;
};

// The press receives the fixture as an argument, so it looks up its screen in the game started for
// that case.
struct LinkCase {
    const char* name;
    std::function<void(LinkNoticeTest&)> press;
    const char* address;
};

// Where nothing opens web addresses, each store control says so in the log and shows its address
// as text over the screen it was pressed on, until OK.
TEST_F(LinkNoticeTest, WithNothingToOpenItTheAddressIsShownToType) {
    const LinkCase cases[] = {
        {"Rate us", [](LinkNoticeTest& t) { t.Screen<MainMenuUI>().BtnRate(); }, kGamePage},
        {"More games", [](LinkNoticeTest& t) { t.Screen<MainMenuUI>().BtnProducts(); },
         kDeveloperPage},
        {"the leave prompt's rate",
         [](LinkNoticeTest& t) {
             // The leave prompt must be opened from the menu first; its Yes then leads to the game
             // page, as the rate button does.
             t.Screen<MainMenuUI>().BtnExit();
             t.Frame();
             t.Screen<RateQuestionMenuUI>().Yes();
         },
         kGamePage},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game and device for each case, so that the log and the opened addresses hold
        // nothing from the case before.
        Start(false);
        ASSERT_FALSE(NoticeShown());
        c.press(*this);
        Frame();
        EXPECT_TRUE(device->openedUrls.empty());
        EXPECT_TRUE(game->Engine().Ctx().log().Contains(
            std::string("links: ") + c.address + " did not open; the address is shown instead"));
        ASSERT_TRUE(NoticeShown());
        EXPECT_EQ(Screen<LinkNoticeMenuUI>().m_Address->text, c.address);
        EXPECT_TRUE(Screens().m_MainMenuUI->ActiveSelf()) << "shown over the menu";

        // OK closes the notice alone and leaves the menu beneath it active.
        Screen<LinkNoticeMenuUI>().BtnOk();
        Frame();
        EXPECT_FALSE(NoticeShown());
        EXPECT_TRUE(Screens().m_MainMenuUI->ActiveSelf());
    }
}

TEST_F(LinkNoticeTest, AnAddressThatOpensShowsNoNotice) {
    Start(true);
    Screen<MainMenuUI>().BtnRate();
    Frame();
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{kGamePage});
    EXPECT_FALSE(NoticeShown());
}

}  // namespace
