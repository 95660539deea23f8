/*
 * Exercises the main menu's start-up work and its buttons in a small scene built by hand on test
 * services. The fixture owns the catalogue, profile, league and links, which carry over from one
 * scene load to the next, while the widgets are rebuilt on each load. A test usually sets up the
 * profile, device or missing screens, calls Start() to load the scene and run a frame, presses
 * buttons by calling their methods, and reads the result from the profile, store, log, device and
 * visible objects. Pointers to widgets taken before a Start() must not be used after it.
 */
#include "ui/MainMenuUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/Content.h"
#include "platform/audio/Audio.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/TestDevice.h"
#include "platform/localization/Localization.h"
#include "platform/store/SettingsStore.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"
#include "tournament/LeagueControl.h"
#include "ui/StoreLinks.h"
#include "ui/UIControl.h"

namespace {

using Brivo::Kickline::UI::MainMenuUI;
using Brivo::Kickline::UI::StoreLinks;
using Brivo::Kickline::UI::UIControl;
namespace Catalog = Brivo::Kickline::Catalog;
namespace MatchTypes = Brivo::Kickline::Catalog::MatchTypes;

// The remainder keeps the index within 0 to 29, which fits a list of 30 fixtures. Day 30 wraps to
// 0, and day 31 gives 1, the same fixture as day 1.
TEST(DailyMatchIndex, IsTheDayOfTheMonthModuloThirty) {
    struct Case {
        int day;
        int index;
    };
    for (const Case c :
         {Case{1, 1}, Case{2, 2}, Case{15, 15}, Case{29, 29}, Case{30, 0}, Case{31, 1}})
        EXPECT_EQ(MainMenuUI::DailyMatchIndex(c.day), c.index) << "day " << c.day;
}

/// A main-menu scene as the layouts build it: the registry with the screens the menu goes to
/// (hidden), and the menu with its widgets, over a catalogue of 32 teams and 30 fixtures
/// (fixture i: team i against team i + 1, reward 100 + i). English, Persian and German have
/// tables; the language list offers English and Persian.
class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest() {
        // Fixture 29 needs team 30 as its second side, so there must be more teams than fixtures.
        for (int i = 0; i < 32; ++i) {
            Catalog::Team team;
            team.Name = "Team" + std::to_string(i);
            // Persian is the one language with its own team names here; the language tests rely on
            // German having none.
            team.Names.Set("FA", "FaTeam" + std::to_string(i));
            team.FlagImage = "flag" + std::to_string(i);
            m_Content.m_Teams.push_back(team);
        }
        for (int i = 0; i < 30; ++i)
            m_Content.m_DailyMatches.push_back({"t", i, i + 1, 100 + i, {}});
        // Profile and league save through the engine's own store, so the tests can read back what
        // was written from Ctx().store().
        m_Profile.m_Store = &Ctx().store();
        m_Profile.m_Device = &Ctx().device();
        // Marks the first run as already done, so start-up leaves the language alone. The
        // first-run tests set it back to 0.
        m_Profile.m_FirstTimeInGame = 1;
        m_League.m_Store = &Ctx().store();
        m_League.m_DataStorage = &m_Profile;
        m_League.m_Contents = &m_Content;
        // The two values do separate jobs and need not name the same date: the day of the month
        // picks fixture 15, and the day of the year tells whether today's match was played.
        Device().now.day = 15;
        Device().now.dayOfYear = 200;
        // An empty table is enough to make a language available for switching. Japanese gets none,
        // which the test of a language without texts depends on.
        for (const auto code : {kl::LanguageCode::EN, kl::LanguageCode::FA, kl::LanguageCode::DE})
            Ctx().localization().SetTable(code, {});
        List({{kl::LanguageCode::EN, "flag_en"}, {kl::LanguageCode::FA, "flag_fa"}});
        // Build runs again at each load, so it picks up the current contents of m_Missing and
        // creates new widgets.
        m_Engine.Scenes().Register("MainMenu", [this](kl::Scene& s) { Build(s); });
    }

    /// The language list: `languages` in order, with their flags.
    void List(const std::vector<std::pair<kl::LanguageCode, std::string>>& languages,
              kl::LanguageCode first = kl::LanguageCode::EN) {
        // Font and text direction are the same for all entries because the tests look at the
        // order, the code and the flag. The language passed as first becomes the list's default,
        // wherever it stands in the list.
        std::vector<kl::LanguageEntry> entries;
        for (const auto& [code, flag] : languages)
            entries.push_back({code, std::string(kl::LanguageName(code)), "font.ttf",
                               kl::TextDirection::LeftToRight, flag});
        Ctx().localization().SetLanguages(kl::LanguageList(std::move(entries), first));
    }

    /// Loads the scene afresh, as every return to the main menu does, and runs its first frame.
    void Start() {
        m_Engine.Scenes().LoadNow("MainMenu");
        Frame();
    }
    void Frame() { m_Engine.Frame(1.0 / 60.0); }

    void Build(kl::Scene& s) {
        auto& root = s.CreateObject("UIControl");
        // Set anew on each load, so m_Ui and m_Menu refer to the scene loaded last.
        m_Ui = &root.AddComponent<UIControl>();
        // Creates a hidden screen under the root and stores it in the given registry field, so a
        // later Shown() is true only if something opened it.
        auto screen = [&](const char* name, kl::Object* UIControl::*field) {
            kl::Object& o = s.CreateObject(name, &root);
            o.SetActive(false);
            m_Ui->*field = &o;
        };
        screen("FriendlyTeamMenuUI", &UIControl::m_FriendlyTeamMenuUI);
        screen("MatchItemsMenuUI", &UIControl::m_MatchItemsMenuUI);
        screen("WorldCup2022GraphMenuUI", &UIControl::m_WorldCup2022GraphMenuUI);
        screen("WorldCup2022PlayerTeamMenuUI", &UIControl::m_WorldCup2022PlayerTeamMenuUI);
        screen("TutorialUI", &UIControl::m_TutorialUI);
        screen("CoinMenuUI", &UIControl::m_CoinMenuUI);
        screen("RateQuestionMenuUI", &UIControl::m_RateQuestionMenuUI);
        screen("NoInternetConnectionMenuUI", &UIControl::m_NoInternetConnectionMenuUI);
        // Comes after the fields are filled, or the screens would be put back. The object stays in
        // the scene, but the registry no longer leads to it.
        for (const char* missing : m_Missing)
            m_Ui->SetScreen(missing, nullptr);

        kl::Object& menu = s.CreateObject("MainMenuUI", &root);
        m_Ui->m_MainMenuUI = &menu;
        m_Menu = &menu.AddComponent<MainMenuUI>();
        // The menu works on the fixture's own objects through pointers, so a test can change the
        // profile or replace the links while the scene is running.
        m_Menu->m_Contents = &m_Content;
        m_Menu->m_DataStorage = &m_Profile;
        m_Menu->m_LeagueControl = &m_League;
        m_Menu->m_Links = &m_Links;
        // An empty sprite marks an image that the menu itself has to fill in, such as the flag and
        // the team logos.
        auto image = [&](const char* name, const char* sprite) {
            return &s.CreateObject(name, &menu).AddComponent<kl::Image>(sprite);
        };
        auto text = [&](const char* name) {
            return &s.CreateObject(name, &menu).AddComponent<kl::Text>("", 10);
        };
        m_Menu->m_Flag = image("Flag", "");
        m_Menu->m_SoundOn = image("SoundOn", "sound_on");
        m_Menu->m_SoundOff = image("SoundOff", "sound_off");
        // Both daily panels are left active here; choosing which one remains visible is the menu's
        // work at start-up.
        m_Menu->m_DailyMatchPanel = &s.CreateObject("DailyMatchPanel", &menu);
        m_Menu->m_DailyDonePanel = &s.CreateObject("DailyDonePanel", &menu);
        m_Menu->m_DailyTeamLogos = {image("Logo1", ""), image("Logo2", "")};
        m_Menu->m_DailyTeamNames = {text("Name1"), text("Name2")};
        m_Menu->m_DailyReward = text("Reward");
    }

    kl::Context& Ctx() { return m_Engine.Ctx(); }
    kl::TestDevice& Device() { return static_cast<kl::TestDevice&>(Ctx().device()); }
    float Volume() { return Ctx().audio()->MasterVolume(); }
    void SetVolume(float v) { Ctx().audio()->SetMasterVolume(v); }
    // Counts the parents too: a widget inside a hidden menu is not shown, and neither is null.
    static bool Shown(const kl::Object* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(const kl::Image* i) { return i && i->GetObject().ActiveInHierarchy(); }
    bool MenuShown() const { return Shown(m_Ui->m_MainMenuUI); }

    // Declared before the profile and the league so that it is destroyed after them, as both hold
    // pointers into its store.
    kl::Engine m_Engine{kl::Services::ForTests()};
    Catalog::Content m_Content;
    Catalog::DataStorage m_Profile;
    Catalog::LeagueControl m_League;
    // The arguments are the file name used in messages, the addresses by key, and the problems
    // found while reading the file.
    StoreLinks m_Links{
        "links.json",
        {{"gamePage", "https://store.example/app"}, {"developerPage", "https://store.example/dev"}},
        {}};
    // Must be filled before Start(), because Build reads it during the load.
    std::vector<const char*> m_Missing;  // registry fields the scene leaves empty
    UIControl* m_Ui = nullptr;
    MainMenuUI* m_Menu = nullptr;
};

TEST_F(MainMenuTest, StartUpSetsTheVolumeFromTheProfileAndShowsItsIcon) {
    struct Case {
        bool muteMusic;
        float volumeBefore;
        float volumeAfter;
        bool soundOn;
    };
    // A muted profile forces the volume to 0. An unmuted one keeps a volume such as 0.5 but raises
    // 0 to 1, so that the sound-on icon never goes with silence.
    for (const Case c : {Case{false, 1.0f, 1.0f, true}, Case{false, 0.5f, 0.5f, true},
                         Case{true, 1.0f, 0.0f, false}, Case{false, 0.0f, 1.0f, true}}) {
        m_Profile.MuteMusic = c.muteMusic;
        SetVolume(c.volumeBefore);
        Start();
        SCOPED_TRACE(::testing::Message()
                     << "MuteMusic " << c.muteMusic << ", volume " << c.volumeBefore);
        EXPECT_FLOAT_EQ(Volume(), c.volumeAfter);
        EXPECT_EQ(Shown(m_Menu->m_SoundOn), c.soundOn);
        EXPECT_EQ(Shown(m_Menu->m_SoundOff), !c.soundOn);
    }
}

TEST_F(MainMenuTest, MuteSilencesEverythingAndIsSavedAtOnce) {
    Start();
    // The count is compared with its value after start-up, so saves made by Start() do not satisfy
    // the check.
    const int saves = Ctx().store().SaveCount();
    m_Menu->BtnMuteMusic();
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
    EXPECT_TRUE(m_Profile.MuteMusic);
    EXPECT_EQ(Ctx().store().GetInt("MuteMusic"), 1);
    EXPECT_GT(Ctx().store().SaveCount(), saves);
    EXPECT_TRUE(Shown(m_Menu->m_SoundOff));
    EXPECT_FALSE(Shown(m_Menu->m_SoundOn));

    // The second press starts from silence and must restore full volume, clear the saved flag and
    // swap the icons back.
    SetVolume(0.0f);
    m_Menu->BtnMuteMusic();
    EXPECT_FLOAT_EQ(Volume(), 1.0f);
    EXPECT_EQ(Ctx().store().GetInt("MuteMusic"), 0);
    EXPECT_TRUE(Shown(m_Menu->m_SoundOn));
    EXPECT_FALSE(Shown(m_Menu->m_SoundOff));
}

TEST_F(MainMenuTest, StartUpWorksOutTodaysFixtureAndShowsIt) {
    Start();
    EXPECT_EQ(m_Profile.DailyMatch, 15);
    // Despite its name, this field holds the day of the year, 200, and not a calendar year.
    // DailyMatch holds the fixture index, 15 % 30 = 15.
    EXPECT_EQ(m_Profile.DailyMatch_Year, 200);
    // The log text is matched exactly, including the two spaces before the number; this line too
    // reports the day of the year.
    EXPECT_TRUE(Ctx().log().Contains("now.day =  200"));
    EXPECT_TRUE(Ctx().log().Contains("matchDay =  15"));
    EXPECT_TRUE(Ctx().log().Contains("m_DataStorage.DailyMatch =  15"));
    EXPECT_TRUE(Shown(m_Menu->m_DailyMatchPanel));
    EXPECT_FALSE(Shown(m_Menu->m_DailyDonePanel));
    EXPECT_EQ(m_Menu->m_DailyTeamLogos[0]->sprite, "flag15");
    EXPECT_EQ(m_Menu->m_DailyTeamLogos[1]->sprite, "flag16");
    EXPECT_EQ(m_Menu->m_DailyTeamNames[0]->text, "Team15");
    EXPECT_EQ(m_Menu->m_DailyTeamNames[1]->text, "Team16");
    // Fixture 15 carries a reward of 100 + 15.
    EXPECT_EQ(m_Menu->m_DailyReward->text, "+115");
}

TEST_F(MainMenuTest, TodaysPlayedFixtureHidesTheDailyPanelUntilTomorrow) {
    struct Case {
        int lastPlayed;
        int lastYear;  // 0: a file from before the year was kept
        bool panel;
    };
    // The cases below are written around this year, so the test stops here if the test device's
    // clock starts in another one.
    ASSERT_EQ(Device().now.year, 2026);
    // The match counts as played when both the day of the year and the calendar year agree with
    // today. A stored year of 0 leaves the day alone to decide, so 200 with 0 still hides the
    // panel, while 0 with 0 matches no day and shows it.
    const Case cases[] = {{200, 2026, false},
                          {199, 2026, true},
                          {0, 0, true},
                          // The same day a year later is another day.
                          {200, 2025, true},
                          {200, 0, false}};
    for (const Case c : cases) {
        m_Profile.LastDailyMatch_Year = c.lastPlayed;
        m_Profile.LastDailyMatch_CalendarYear = c.lastYear;
        // Removes the lines of the previous pass, since the last check needs to know whether this
        // start-up worked out a fixture.
        Ctx().log().Clear();
        Start();
        SCOPED_TRACE(::testing::Message() << c.lastPlayed << " of " << c.lastYear);
        EXPECT_EQ(Shown(m_Menu->m_DailyMatchPanel), c.panel);
        EXPECT_EQ(Shown(m_Menu->m_DailyDonePanel), !c.panel);
        EXPECT_EQ(Ctx().log().Contains("m_DataStorage.DailyMatch =  15"), c.panel);
    }
}

TEST_F(MainMenuTest, DailyMatchPlaysTodaysFixtureOverTheTeamSelectionPicks) {
    // Day 30 wraps to index 0, so the fixture is team 0 against team 1.
    Device().now.day = 30;
    Start();
    // Picks left over from a friendly match. They are set after start-up, so finding 0 and 1 later
    // shows that the button press replaced them.
    m_Profile.Team1ID = 20;
    m_Profile.Team2ID = 21;
    m_Menu->BtnDailyMatch();
    EXPECT_EQ(m_Profile.MatchType, MatchTypes::DailyMatch);
    EXPECT_EQ(m_Profile.Team1ID, 0);
    EXPECT_EQ(m_Profile.Team2ID, 1);
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(Shown(m_Ui->m_MatchItemsMenuUI));
}

TEST_F(MainMenuTest, PlayButtonsSetTheMatchTypeAndGoToTheirScreen) {
    Start();
    m_Menu->BtnFriendlyMatch();
    EXPECT_EQ(m_Profile.MatchType, MatchTypes::Friendly);
    EXPECT_TRUE(Shown(m_Ui->m_FriendlyTeamMenuUI));
    EXPECT_FALSE(MenuShown());

    // Leaves the opened screen and brings the menu back, so that the next press starts from a
    // visible menu.
    UIControl::Go(m_Ui->m_FriendlyTeamMenuUI, m_Ui->m_MainMenuUI);
    m_Menu->BtnWorldCup2022();
    EXPECT_EQ(m_Profile.MatchType, MatchTypes::WorldCup2022);
    EXPECT_TRUE(Shown(m_Ui->m_WorldCup2022PlayerTeamMenuUI)) << "no cup saved: team choice";
    EXPECT_FALSE(Shown(m_Ui->m_WorldCup2022GraphMenuUI));

    UIControl::Go(m_Ui->m_WorldCup2022PlayerTeamMenuUI, m_Ui->m_MainMenuUI);
    // With a cup created and marked as saved, the same button leads to the bracket instead of the
    // team choice.
    m_League.CreateWorldCup2022();
    m_League.HaveSavedWorldCup2022 = true;
    m_Menu->BtnWorldCup2022();
    EXPECT_TRUE(Shown(m_Ui->m_WorldCup2022GraphMenuUI)) << "a cup is saved: the bracket";

    UIControl::Go(m_Ui->m_WorldCup2022GraphMenuUI, m_Ui->m_MainMenuUI);
    m_Menu->BtnTutorial();
    EXPECT_TRUE(Shown(m_Ui->m_TutorialUI));
    EXPECT_FALSE(MenuShown());
}

TEST_F(MainMenuTest, AScreenTheSceneLacksKeepsTheMenuShown) {
    // One screen for each button pressed below. No cup is saved, so the world cup button would go
    // to the team choice, which is missing.
    m_Missing = {"m_FriendlyTeamMenuUI", "m_WorldCup2022PlayerTeamMenuUI"};
    Start();
    m_Menu->BtnFriendlyMatch();
    m_Menu->BtnWorldCup2022();
    EXPECT_TRUE(MenuShown()) << "an empty screen would leave the player nowhere to go";
}

TEST_F(MainMenuTest, OverlaysOpenOverTheMenu) {
    Start();
    m_Menu->BtnAddCoin();
    EXPECT_TRUE(Shown(m_Ui->m_CoinMenuUI));
    m_Menu->BtnExit();
    EXPECT_TRUE(Shown(m_Ui->m_RateQuestionMenuUI));
    EXPECT_TRUE(MenuShown());

    m_Menu->BtnFreeCoin();
    EXPECT_FALSE(Shown(m_Ui->m_NoInternetConnectionMenuUI)) << "with the internet: nothing";
    // Changed while the scene is running: the button looks at the connection when it is pressed,
    // not at start-up.
    Device().reachability = kl::Reachability::NotReachable;
    m_Menu->BtnFreeCoin();
    EXPECT_TRUE(Shown(m_Ui->m_NoInternetConnectionMenuUI));
    EXPECT_TRUE(MenuShown());
}

TEST_F(MainMenuTest, FirstRunSwitchesToTheDefaultLanguageOnceAndIsSaved) {
    m_Profile.m_FirstTimeInGame = 0;
    // Moves away from English first, so that finding English after start-up proves a switch took
    // place.
    ASSERT_TRUE(Ctx().localization().SwitchLanguage(kl::LanguageCode::FA));
    Start();
    EXPECT_EQ(Ctx().localization().CurrentLanguage(), kl::LanguageCode::EN);
    EXPECT_EQ(m_Menu->m_Flag->sprite, "flag_en");
    EXPECT_EQ(Ctx().store().GetInt("m_FirstTimeInGame"), 1);
    EXPECT_TRUE(m_Profile.TutModeEnabled);

    // Persian is chosen again before the second start. The first run has been recorded by now, so
    // this choice has to survive, and the tutorial mode is turned off.
    ASSERT_TRUE(Ctx().localization().SwitchLanguage(kl::LanguageCode::FA));
    Start();  // the next run leaves the language alone
    EXPECT_EQ(Ctx().localization().CurrentLanguage(), kl::LanguageCode::FA);
    EXPECT_FALSE(m_Profile.TutModeEnabled);
    EXPECT_EQ(m_Menu->m_Flag->sprite, "flag_fa");
    EXPECT_EQ(m_Menu->m_DailyTeamNames[0]->text, "FaTeam15");
    EXPECT_FALSE(Ctx().store().HasKey("CURRENT_LANGUAGE")) << "the switcher's key is its own";
}

TEST_F(MainMenuTest, FirstRunStartsInTheListsDefault) {
    // Persian stands second but is named as the default, so the first run must follow the list's
    // default and not its first entry.
    List({{kl::LanguageCode::EN, "flag_en"}, {kl::LanguageCode::FA, "flag_fa"}},
         kl::LanguageCode::FA);
    m_Profile.m_FirstTimeInGame = 0;
    Start();
    EXPECT_EQ(Ctx().localization().CurrentLanguage(), kl::LanguageCode::FA);
    EXPECT_EQ(m_Menu->m_Flag->sprite, "flag_fa");
}

TEST_F(MainMenuTest, LanguageControlStepsThroughTheListWithEachLanguagesFlag) {
    using kl::LanguageCode;
    struct Step {
        LanguageCode language;
        const char* flag;
        const char* team;  // today's first team as the daily panel names it
    };
    const std::vector<std::pair<LanguageCode, std::string>> two{{LanguageCode::EN, "flag_en"},
                                                                {LanguageCode::FA, "flag_fa"}};
    const std::vector<std::pair<LanguageCode, std::string>> three{{LanguageCode::EN, "flag_en"},
                                                                  {LanguageCode::FA, "flag_fa"},
                                                                  {LanguageCode::DE, "flag_de"}};
    const struct {
        // A reference to one of the two lists above, which must therefore live as long as the
        // cases do.
        const std::vector<std::pair<LanguageCode, std::string>>& list;
        std::vector<Step> steps;
    } cases[] = {
        {two, {{LanguageCode::FA, "flag_fa", "FaTeam15"}, {LanguageCode::EN, "flag_en", "Team15"}}},
        // German names no team: its names are the English ones.
        {three,
         {{LanguageCode::FA, "flag_fa", "FaTeam15"},
          {LanguageCode::DE, "flag_de", "Team15"},
          {LanguageCode::EN, "flag_en", "Team15"},
          {LanguageCode::FA, "flag_fa", "FaTeam15"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.size());
        List(c.list);
        // Each case starts from English, as its steps are counted from there; the case before may
        // have ended in another language.
        ASSERT_TRUE(Ctx().localization().SwitchLanguage(LanguageCode::EN));
        Start();
        for (const Step& step : c.steps) {
            m_Menu->BtnChangeLanguage();
            Frame();
            EXPECT_EQ(Ctx().localization().CurrentLanguage(), step.language);
            EXPECT_EQ(m_Menu->m_Flag->sprite, step.flag);
            EXPECT_EQ(m_Menu->m_DailyTeamNames[0]->text, step.team);
        }
    }
    EXPECT_FALSE(Ctx().store().HasKey("CURRENT_LANGUAGE")) << "the switcher's key is its own";
}

TEST_F(MainMenuTest, TheFlagFollowsASwitchMadeElsewhere) {
    Start();
    ASSERT_TRUE(Ctx().localization().SwitchLanguage(kl::LanguageCode::FA));
    // A switch made without the menu's button reaches the flag through the next frame. After a
    // press of the button itself, the test below finds the new flag without running one.
    Frame();
    EXPECT_EQ(m_Menu->m_Flag->sprite, "flag_fa");
}

TEST_F(MainMenuTest, LanguageControlPassesByALanguageWithoutTextsAndLeavesAnUnlistedOne) {
    using kl::LanguageCode;
    // Japanese is listed between the two but has no table, so one press has to go from English
    // straight to Persian.
    List({{LanguageCode::EN, "flag_en"},
          {LanguageCode::JA, "flag_jp"},
          {LanguageCode::FA, "flag_fa"}});
    Start();
    m_Menu->BtnChangeLanguage();
    EXPECT_EQ(Ctx().localization().CurrentLanguage(), LanguageCode::FA);
    EXPECT_EQ(m_Menu->m_Flag->sprite, "flag_fa");
    EXPECT_TRUE(
        Ctx().log().Contains("language: JA has no texts; the language control passes it by"));

    // A language the list does not offer (German has tables) steps to the default.
    ASSERT_TRUE(Ctx().localization().SwitchLanguage(LanguageCode::DE));
    m_Menu->BtnChangeLanguage();
    EXPECT_EQ(Ctx().localization().CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(m_Menu->m_Flag->sprite, "flag_en");
}

TEST_F(MainMenuTest, AfterAWorldCupMatchTheBracketIsShownInstead) {
    m_Profile.PlayedCupMatch = true;
    m_Profile.MatchType = MatchTypes::WorldCup2022;
    Start();
    // The flag works once: start-up clears it, so the next return to the menu shows the menu
    // again.
    EXPECT_FALSE(m_Profile.PlayedCupMatch);
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(Shown(m_Ui->m_WorldCup2022GraphMenuUI));
    EXPECT_GE(Ctx().store().SaveCount(), 1);

    // Set again because the first start cleared it; the match type is still the world cup. The
    // flag is cleared even when there is no bracket to show.
    m_Profile.PlayedCupMatch = true;
    m_Missing = {"m_WorldCup2022GraphMenuUI"};
    Start();
    EXPECT_FALSE(m_Profile.PlayedCupMatch);
    EXPECT_TRUE(MenuShown()) << "without a bracket in the scene the menu stays";
}

TEST_F(MainMenuTest, StorePagesOpenTheirConfiguredAddress) {
    Start();
    // The rate button uses the gamePage address and the products button developerPage; the device
    // records them in the order pressed.
    m_Menu->BtnRate();
    m_Menu->BtnProducts();
    EXPECT_EQ(Device().openedUrls,
              (std::vector<std::string>{"https://store.example/app", "https://store.example/dev"}));
}

TEST_F(MainMenuTest, OnThePhoneRatingOpensTheStoreClientElseTheGamePage) {
    m_Links = StoreLinks("links.json",
                         {{"gamePage", "https://store.example/app"},
                          {"storeLink", "market://details?id=com.example.game"},
                          {"storePackage", "com.example.store"}},
                         {});
    Device().platform = kl::PlatformKind::Android;
    Start();
    m_Menu->BtnRate();
    // The test device records a store request as one string, with the link and the package name
    // separated by a space.
    EXPECT_EQ(Device().storePages,
              (std::vector<std::string>{"market://details?id=com.example.game com.example.store"}));
    EXPECT_TRUE(Device().openedUrls.empty());

    // Without a store client the same press falls back to the game's web page.
    Device().storeClientInstalled = false;
    m_Menu->BtnRate();
    EXPECT_EQ(Device().openedUrls, (std::vector<std::string>{"https://store.example/app"}));

    // Replaced without loading the scene again; the menu points at m_Links and sees the new value
    // at the next press.
    m_Links = StoreLinks("links.json", {{"gamePage", "https://store.example/app"}}, {});
    Device().storeClientInstalled = true;
    m_Menu->BtnRate();
    // The records add up over the whole test: the one store page comes from the first press, and
    // the two web addresses come from the second and third.
    EXPECT_EQ(Device().storePages.size(), 1u) << "no store link: the game page instead";
    EXPECT_EQ(Device().openedUrls.size(), 2u);
}

TEST_F(MainMenuTest, WithoutAnAddressTheStoreControlOpensNothingAndSaysWhy) {
    // No addresses, and one problem noted while reading the file. The log line must name the
    // missing key and add that problem in brackets, so the cause can be found from the log.
    m_Links = StoreLinks("config/links.json", {}, {"config/links.json: not valid JSON"});
    Start();
    m_Menu->BtnRate();
    EXPECT_TRUE(Device().openedUrls.empty());
    EXPECT_TRUE(Ctx().log().Contains(
        "links: no address for \"gamePage\" (config/links.json: not valid JSON)"));
}

}  // namespace
