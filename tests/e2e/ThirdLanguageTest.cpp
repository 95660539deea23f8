// A third language is data only: a copy of the shipped assets with German added (its texts, the
// English font, left to right, a flag, its team names) and nothing else changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "app/AssetCheck.h"
#include "app/KicklineGame.h"
#include "catalog/Content.h"
#include "e2e/RunKickline.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "ui/MainMenuUI.h"

namespace {

namespace fs = std::filesystem;
using Brivo::Kickline::App::KicklineGame;
using nlohmann::json;

json Read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

void Write(const fs::path& file, const json& data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::trunc) << data.dump(2) << "\n";
}

/// Every English text as German shows it here: "DE " in front, placeholders kept.
std::string German(const std::string& english) {
    return "DE " + english;
}

// Each test gets its own fixture object and so its own copy of the assets to change; the shipped
// ones are only read.
class ThirdLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        m_Assets = m_Dir.Path() / "assets";
        fs::copy(KL_TEST_ASSETS_DIR, m_Assets, fs::copy_options::recursive);
        json strings = Read(m_Assets / "Languages/EN/strings.json");
        // items() binds `text` to the value inside `strings` itself, so the assignment changes it
        // in place: "Friendly" becomes "DE Friendly" under the same key.
        for (auto& [key, text] : strings.items())
            text = German(text.get<std::string>());
        Write(m_Assets / "Languages/DE/strings.json", strings);
        // Team names are keyed by the English name, not by position in the catalogue; two teams of
        // the same name would share one entry.
        json teams = json::object();
        const json catalogue = Read(m_Assets / "catalog.json");
        for (const auto& team : catalogue["m_Teams"])
            teams[team["Name"].get<std::string>()] = German(team["Name"].get<std::string>());
        Write(m_Assets / "Languages/DE/catalog.json", {{"m_Teams", teams}});
        json list = Read(m_Assets / "Languages/languages.json");
        // Appending keeps the languages already listed in their order, which the steps of the flag
        // test rely on.
        list["languages"].push_back({{"code", "DE"},
                                     {"name", "German"},
                                     {"font", "Languages/Assets/EN/font.ttf"},
                                     {"direction", "ltr"},
                                     {"flag", "flag_de"}});
        Write(m_Assets / "Languages/languages.json", list);
    }

    kl::test::TempDir m_Dir;
    fs::path m_Assets;
};

TEST_F(ThirdLanguage, PassesTheAssetCheck) {
    std::string all;
    for (const auto& p : Brivo::Kickline::App::CheckAssets(m_Assets, {}))
        all += p + "\n";
    EXPECT_EQ(all, "");
}

TEST_F(ThirdLanguage, TheFlagStepsThroughItAndItsTextsAndTeamNamesShow) {
    KicklineGame::Options options;
    options.assetsDir = m_Assets;
    KicklineGame game(kl::Services::ForTests(7), options);
    game.Start("MainMenu");
    auto frame = [&game] { game.Engine().Frame(1.0 / 60.0); };
    frame();
    kl::Scene& scene = *game.Engine().ActiveScene();
    auto& menu = *scene.FindComponent<Brivo::Kickline::UI::MainMenuUI>();
    kl::Object* flagButton = menu.m_Flag->GetObject().Parent();
    ASSERT_NE(flagButton, nullptr);
    auto* title = menu.GetObject().Find("BtnFriendlyMatch/Title");
    ASSERT_NE(title, nullptr);
    // Two look-ups: the profile's DailyMatch picks an entry of m_DailyMatches, and that entry's
    // m_Team1 is an index into m_Teams.
    const auto& team = game.Content().m_Teams[static_cast<std::size_t>(
        game.Content()
            .m_DailyMatches[static_cast<std::size_t>(game.Profile().DailyMatch)]
            .m_Team1)];

    // One row per click, in the order expected. With three languages the fourth click lands where
    // the first did (4 mod 3 = 1), so FA stands twice and shows that the round closes after EN.
    const struct {
        const char* language;
        const char* flag;
        std::string friendly;  // the friendly card's title
        std::string teamName;  // today's first team in the daily panel
    } steps[] = {
        {"FA", "flag_ir", Read(m_Assets / "Languages/FA/strings.json")["mainmenu.friendly"],
         team.FarsiName()},
        {"DE", "flag_de", "DE Friendly", German(team.Name)},
        {"EN", "flag_gb-eng", "Friendly", team.Name},
        {"FA", "flag_ir", Read(m_Assets / "Languages/FA/strings.json")["mainmenu.friendly"],
         team.FarsiName()},
    };
    // The same menu and title pointers serve every step, so a language change has to update the
    // widgets in place, within one frame.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.language);
        flagButton->GetComponent<kl::Button>()->Click();
        frame();
        EXPECT_EQ(game.Engine().Ctx().localization().CurrentLanguageName(), step.language);
        EXPECT_EQ(menu.m_Flag->sprite, step.flag);
        EXPECT_EQ(title->GetComponent<kl::Text>()->text, step.friendly);
        EXPECT_EQ(menu.m_DailyTeamNames[0]->text, step.teamName);
    }
}

// Uses two separate processes, so the language has to pass from one to the other through files in
// the folder they share.
TEST_F(ThirdLanguage, TheChoiceIsStoredAndTheNextRunStartsInIt) {
    // Two presses reach German: the first moves on to FA, the second to DE, as in the test above.
    e2e::WriteFile(m_Dir.Path(), "choose.txt",
                   "frames 2\npress MainMenuUI/BtnChangeLanguage\npress "
                   "MainMenuUI/BtnChangeLanguage\nframes 1\ndump chosen.json\n");
    e2e::WriteFile(m_Dir.Path(), "look.txt", "frames 3\ndump again.json\n");
    // RunKickline changes into the folder first, so `assets` is the copy made by SetUp and `data`
    // is the same for both runs.
    const std::string common =
        "--headless --scene MainMenu --assets assets --data-dir data --script ";
    const auto first = e2e::RunKickline(m_Dir.Path(), common + "choose.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // A key that is absent reads as an empty string and fails the comparison instead of throwing.
    EXPECT_EQ(Read(m_Dir.Path() / "chosen.json").value("language", ""), "DE");
    EXPECT_EQ(Read(m_Dir.Path() / "data/settings.json").value("LOCALIZATION_LANGUAGE", ""), "DE");

    // look.txt presses nothing, so DE here has to come from what the first run stored.
    const auto second = e2e::RunKickline(m_Dir.Path(), common + "look.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(Read(m_Dir.Path() / "again.json").value("language", ""), "DE");
}

}  // namespace
