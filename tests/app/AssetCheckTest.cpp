/*
 * Breaks copies of the shipped assets in known ways and checks that CheckAssets reports the damage
 * in the expected words. LayoutCheck edits one piece of text, as its fault tables say, and
 * CutAsset shortens one file; plain tests cover files of the wrong kind, the untouched assets and
 * player profiles. A broken case goes through copy, break, check, then a search of the returned
 * problems. The second argument of CheckAssets is empty except in the last test, which passes a
 * profile there. The tables quote asset text exactly, so changing an asset can mean changing a row
 * here.
 */
#include "app/AssetCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// One row of the fault tables: a text edit and the three pieces of the problem it must cause. The
// edit is literal, quotes included, so UnknownHandler ends its search text at the closing quote to
// match the whole name and not the start of a longer one.
struct LayoutFault {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores.
    const char* name;
    const char* from;              // text in the shipped pause layout
    const char* to;                // what the broken copy says instead
    const char* file;              // the file broken, which the problem must name
    // May be empty, as in MissingFont: an empty text is found in every string, so just the file
    // and the message count then.
    const char* object;            // and the object
    const char* message;           // and what is wrong
    // Set when the damage shows up elsewhere: NameOfNoTeam renames Qatar in catalog.json, and the
    // problem must name Languages/FA/catalog.json, whose entry then matches no team.
    const char* edited = nullptr;  // the file changed, when not `file` itself
};

/// A copy of the shipped assets with one screen layout (or the scene list) broken.
class LayoutCheck : public ::testing::TestWithParam<LayoutFault> {
protected:
    // Runs once for each row, so no fault reaches another case. The target folder exists already,
    // made by TempDir, so the contents of the assets folder land directly in it and paths such as
    // ui/theme.json are relative to m_Dir.
    void SetUp() override {
        fs::copy(KL_TEST_ASSETS_DIR, m_Dir.Path(), fs::copy_options::recursive);
    }

    // Swaps the first occurrence of the text in a file of the copy and leaves later ones alone, so
    // a row whose text appears more than once needs enough context to hit the right place. An
    // empty replacement deletes the text, as in NoField. It returns nothing because ASSERT_NE can
    // be used only in a void function.
    void Replace(const fs::path& file, const std::string& from, const std::string& to) {
        std::ifstream in(m_Dir / file);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        // Spaces and line breaks count: the text of UnlistedLanguageFolder spans two lines of the
        // language list.
        const auto at = s.find(from);
        // Catches a row that no longer fits the assets; without it npos would go to replace, which
        // throws std::out_of_range.
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        s.replace(at, from.size(), to);
        // The unnamed stream is flushed and closed at the end of this statement, before
        // CheckAssets opens the file.
        std::ofstream(m_Dir / file, std::ios::trunc) << s;
    }

    kl::test::TempDir m_Dir;
};

TEST_P(LayoutCheck, NamesTheFileAndTheObject) {
    const auto& c = GetParam();
    Replace(c.edited ? c.edited : c.file, c.from, c.to);
    const auto problems = Brivo::Kickline::App::CheckAssets(m_Dir.Path(), {});
    ASSERT_FALSE(problems.empty());
    // One single problem must hold the file, the object and the message; pieces spread over
    // several problems do not count. Further problems are allowed, since one edit may upset more
    // than one rule. For MissingSprite the match needs ui/screens/PauseMenuUI.json,
    // PauseMenuUI/Panel/BtnResume and sprite 'no_such_sprite', in any order.
    bool found = false;
    for (const auto& p : problems)
        found |= p.find(c.file) != std::string::npos && p.find(c.object) != std::string::npos &&
                 p.find(c.message) != std::string::npos;
    std::string all;
    for (const auto& p : problems)
        all += p + "\n";
    EXPECT_TRUE(found) << all;
}

// Faults in what a node refers to: a sprite, a handler, a text key. The lambda turns a row's name
// into the end of the test's, giving Faults/LayoutCheck.NamesTheFileAndTheObject/MissingSprite,
// which can be used to filter for one case. In UnknownHandler the expected object ends in
// BtnRematchh too: only the handler is edited, and the node is to be reported under that changed
// name.
INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutCheck,
    ::testing::Values(LayoutFault{"MissingSprite", R"("handler": "BtnResume",)",
                                  R"("handler": "BtnResume", "icon": "no_such_sprite",)",
                                  "ui/screens/PauseMenuUI.json", "PauseMenuUI/Panel/BtnResume",
                                  "sprite 'no_such_sprite'"},
                      LayoutFault{"UnknownHandler", R"("handler": "BtnRematch")",
                                  R"("handler": "BtnRematchh")", "ui/screens/PauseMenuUI.json",
                                  "PauseMenuUI/Panel/BtnRematchh", "no handler 'BtnRematchh'"},
                      LayoutFault{"UnknownTextKey", R"("text": "pause.exit")",
                                  R"("text": "pause.leave")", "ui/screens/PauseMenuUI.json",
                                  "PauseMenuUI/Panel/BtnExit", "text key 'pause.leave'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each layout names the registry field its screen fills; the scene list only lists screens.
INSTANTIATE_TEST_SUITE_P(
    RegistryFaults, LayoutCheck,
    ::testing::Values(
        LayoutFault{"TwoScreensOneField", R"("registry": "m_WinMenuUI")",
                    R"("registry": "m_CupMenuUI")", "ui/screens/CupMenuUI.json", "CupMenuUI",
                    "registry field 'm_CupMenuUI' is filled by WinMenuUI already",
                    "ui/screens/WinMenuUI.json"},
        LayoutFault{"FieldInOtherLetters", R"("registry": "m_PauseMenuUI")",
                    R"("registry": "m_PauseMenuUi")", "ui/screens/PauseMenuUI.json", "PauseMenuUI",
                    "'m_PauseMenuUi' is nearly the registry's 'm_PauseMenuUI'"},
        LayoutFault{"FieldOneLetterShort", R"("registry": "m_NoInternetConnectionMenuUI")",
                    R"("registry": "m_NoInternetConnectionMenuU")",
                    "ui/screens/NoInternetConnectionMenuU.json", "NoInternetConnectionMenuU",
                    "is nearly the registry's 'm_NoInternetConnectionMenuUI'"},
        LayoutFault{"NotAFieldName", R"("registry": "m_PauseMenuUI")",
                    R"("registry": "PauseMenuUI")", "ui/screens/PauseMenuUI.json", "PauseMenuUI",
                    "registry field 'PauseMenuUI' is not a field's name"},
        LayoutFault{"NoField", R"("registry": "m_PauseMenuUI",)", "", "ui/screens/PauseMenuUI.json",
                    "PauseMenuUI", "names no registry field"},
        LayoutFault{"SceneStillListsFields", R"("Scene1": {)",
                    R"("Scene1": { "fields": ["m_MatchUI"],)", "ui/scenes.json", "Scene1",
                    "no setting 'fields': each layout names the registry field it fills"}),
    [](const auto& info) { return std::string(info.param.name); });

// `shownIf` and `activeIf` read states the screen class publishes, by name.
INSTANTIATE_TEST_SUITE_P(
    ConditionFaults, LayoutCheck,
    ::testing::Values(
        LayoutFault{"UnknownState", R"("!firstBall")", R"("!firstBal")",
                    "ui/screens/MatchItemsMenuUI.json", "BallArrows/PreBall",
                    "no state 'firstBal' on MatchItemsMenuUI (its states: dailyMatch, easiest"},
        LayoutFault{"MoreThanOneState", R"("shownIf": "dailyMatch")",
                    R"("shownIf": "dailyMatch && !firstBall")", "ui/screens/MatchItemsMenuUI.json",
                    "MatchItemsMenuUI/DailyMatchTitle",
                    "'shownIf' is a state's name, or ! and one, not 'dailyMatch && !firstBall'"},
        LayoutFault{"StateOfAScreenWithNone", R"("handler": "BtnResume",)",
                    R"("handler": "BtnResume", "shownIf": "paused",)",
                    "ui/screens/PauseMenuUI.json", "PauseMenuUI/Panel/BtnResume",
                    "no state 'paused' on PauseMenuUI (it publishes none)"},
        LayoutFault{"ActiveIfOnNoButton", R"("shownIf": "dailyMatch")",
                    R"("activeIf": "dailyMatch")", "ui/screens/MatchItemsMenuUI.json",
                    "MatchItemsMenuUI/DailyMatchTitle",
                    "'activeIf' says when a button takes presses: this node is none"},
        LayoutFault{"ConditionOnTheScreen", R"("registry": "m_PauseMenuUI",)",
                    R"("registry": "m_PauseMenuUI", "shownIf": "x",)",
                    "ui/screens/PauseMenuUI.json", "PauseMenuUI",
                    "'shownIf' is for the nodes of a screen"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a layout can get wrong about the pictures and buttons a screen class handles itself.
INSTANTIATE_TEST_SUITE_P(
    ScreenOwnedFaults, LayoutCheck,
    ::testing::Values(LayoutFault{"ShortSpriteList", R"("m_FieldBackgrounds": ["menu_backdrop", )",
                                  R"("m_FieldBackgrounds": [)", "ui/screens/MatchItemsMenuUI.json",
                                  "MatchItemsMenuUI",
                                  "sprite list 'm_FieldBackgrounds' needs at least 5 entries"},
                      LayoutFault{"UnknownSpriteInList", R"("m_Backgrounds": ["panel_dark")",
                                  R"("m_Backgrounds": ["no_such_panel")",
                                  "ui/screens/MatchItemsMenuUI.json", "MatchItemsMenuUI",
                                  "sprite 'no_such_panel'"},
                      LayoutFault{"ButtonThatNothingWires",
                                  R"("type": "button", "handler": "BtnFirstTeamKit", )",
                                  R"("type": "button", )", "ui/screens/MatchItemsMenuUI.json",
                                  "Kit1/button", "a button names the handler it calls"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every language's table must hold what the layouts use, per language.
INSTANTIATE_TEST_SUITE_P(
    LanguageFaults, LayoutCheck,
    ::testing::Values(LayoutFault{"PersianKeyMissing", R"("pause.title")", R"("pause.titel")",
                                  "Languages/FA/strings.json", "PauseMenuUI/Panel/Title",
                                  "no text 'pause.title'"},
                      LayoutFault{"EnglishKeyMissingFromPersian", R"("match_end.win")",
                                  R"("match_end.won")", "Languages/FA/strings.json",
                                  "match_end.win", "which the default language's table has"},
                      LayoutFault{"DirectionAgainstTheList", R"("pause.title")",
                                  R"("LANGUAGE_ALLIGNMENT": "LTR", "pause.title")",
                                  "Languages/FA/strings.json", "LANGUAGE_ALLIGNMENT",
                                  "is not \"RTL\", the direction"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every character a language shows must be in its font, or it draws as an empty box: the
// message names the file, the language, the text and each missing character.
INSTANTIATE_TEST_SUITE_P(
    GlyphFaults, LayoutCheck,
    ::testing::Values(
        LayoutFault{"EnglishTextWithASign", R"("pause.title": "Paused")",
                    "\"pause.title\": \"Paused \u00A7\"", "Languages/EN/strings.json",
                    "EN: text 'pause.title'", "has U+00A7, which its font"},
        // Typed Persian, not run through the shaper: its letters are no presentation forms.
        LayoutFault{"PersianTextNotShaped", "\"pause.title\": \"\uFED2\uFED7\uFEEE\uFE97\"",
                    "\"pause.title\": \"\u062A\u0648\u0642\u0641\"", "Languages/FA/strings.json",
                    "FA: text 'pause.title' has U+062A U+0648 U+0642 U+0641, which its font",
                    "Languages/Assets/FA/font.ttf lacks"},
        LayoutFault{"PersianTeamName", "\"Qatar\": \"\uFEAE\uFEC4\uFED7\"",
                    "\"Qatar\": \"\uFEAE\uFEC4\uFED7 \u2605\"", "Languages/FA/catalog.json",
                    "FA: m_Teams \"Qatar\"", "has U+2605"},
        LayoutFault{"EnglishTeamName", R"("Name": "Qatar")", "\"Name\": \"Qatar \u00AE\"",
                    "catalog.json", "EN: m_Teams \"Qatar \u00AE\"", "has U+00AE"},
        LayoutFault{"LayoutLiteral", R"("literal": "0 %")", "\"literal\": \"0 \u2030\"",
                    "ui/screens/MatchLoadingMenuUI.json", "EN: literal text of",
                    "LoadingText has U+2030"}),
    [](const auto& info) { return std::string(info.param.name); });

// The language list and what it names: each fault is reported with the file to fix.
INSTANTIATE_TEST_SUITE_P(
    LanguageListFaults, LayoutCheck,
    ::testing::Values(
        LayoutFault{"UnknownCode", R"("code": "FA")", R"("code": "XX")", "Languages/languages.json",
                    "languages[1]", "\"XX\" is no two-letter language code"},
        LayoutFault{"CodeTwice", R"("code": "FA")", R"("code": "EN")", "Languages/languages.json",
                    "EN", "is listed twice"},
        LayoutFault{"DefaultNotListed", R"("default": "EN")", R"("default": "DE")",
                    "Languages/languages.json", "DE", "is not in languages"},
        LayoutFault{"BadDirection", R"("direction": "rtl")", R"("direction": "RTL")",
                    "Languages/languages.json", "languages[1]: FA",
                    "direction must be \"ltr\" or \"rtl\""},
        LayoutFault{"FlagNotInManifest", R"("flag": "flag_ir")", R"("flag": "flag_xx")",
                    "Languages/languages.json", "FA",
                    "flag 'flag_xx' is not in the sprite manifest"},
        LayoutFault{"MissingFont", R"("Languages/Assets/FA/font.ttf")",
                    R"("Languages/Assets/FA/other.ttf")", "Languages/Assets/FA/other.ttf", "",
                    "the font Languages/languages.json names is missing",
                    "Languages/languages.json"},
        LayoutFault{"UnlistedLanguageFolder", R"(},
    { "code": "FA", "name": "Persian", "font": "Languages/Assets/FA/font.ttf", "direction": "rtl", "flag": "flag_ir", "digits": "۰۱۲۳۴۵۶۷۸۹" })",
                    "}", "Languages/FA", "", "does not list", "Languages/languages.json"},
        LayoutFault{"TeamWithoutPersianName", "\"Qatar\": \"\uFEAE\uFEC4\uFED7\",", "",
                    "Languages/FA/catalog.json", "m_Teams", "no name for \"Qatar\""},
        LayoutFault{"NameOfNoTeam", R"("Name": "Qatar")", R"("Name": "Katar")",
                    "Languages/FA/catalog.json", "m_Teams: \"Qatar\"",
                    "is no entry of the catalogue", "catalog.json"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the focus of keys and controllers needs of the layouts and the theme.
INSTANTIATE_TEST_SUITE_P(
    FocusFaults, LayoutCheck,
    ::testing::Values(LayoutFault{"RingAroundNoControl", R"("name": "MatchTime", )",
                                  R"("name": "MatchTime", "focusFrame": true, )",
                                  "ui/screens/PauseMenuUI.json", "PauseMenuUI/Panel/MatchTime",
                                  "draws the focus ring around a control inside it"},
                      LayoutFault{"ThemeWithoutTheRingsColour", R"("focus": [1, 0.9, 0.3, 1],)", "",
                                  "ui/theme.json", "no colour 'focus'", "for the focus ring"}),
    [](const auto& info) { return std::string(info.param.name); });

// What mirroring for a right-to-left language needs of the layouts and the theme.
INSTANTIATE_TEST_SUITE_P(
    MirrorFaults, LayoutCheck,
    ::testing::Values(
        LayoutFault{"TurnedSpriteNotInManifest", R"("icon_back"])", R"("icon_bak"])",
                    "ui/theme.json", "turned", "sprite 'icon_bak' is not in the sprite manifest"},
        LayoutFault{"TurnedNotAList", R"("turned": ["arrow_left", "arrow_right", "icon_back"])",
                    R"("turned": "icon_back")", "ui/theme.json", "'turned'",
                    "is a list of sprites"},
        LayoutFault{"MirrorNeitherABoolNorInside", R"("name": "Score1", "mirror": false)",
                    R"("name": "Score1", "mirror": "no")", "ui/screens/PauseMenuUI.json",
                    "PauseMenuUI/Panel/Score1", "'mirror' is true, false or \"inside\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A motion entry a layout gets wrong is named with its file and object, like any other piece.
INSTANTIATE_TEST_SUITE_P(
    MotionFaults, LayoutCheck,
    ::testing::Values(
        LayoutFault{"UnknownMotion", R"("type": "UIAnim_Start", "offset": [0, 260])",
                    R"("type": "Wobble", "offset": [0, 260])", "ui/screens/MainMenuUI.json",
                    "MainMenuUI/Logo", "no motion component 'Wobble'"},
        LayoutFault{"MisspeltSetting", R"("curve": "overshoot", "delay": 0.05)",
                    R"("curve": "overshoot", "dealy": 0.05)", "ui/screens/MainMenuUI.json",
                    "MainMenuUI/BtnFriendlyMatch", "UIAnimation has no setting 'dealy'"},
        LayoutFault{"BadCurveKey", "[0.25, 35, 0, 0]", "[0.25, 35, 0]",
                    "ui/screens/MainMenuUI.json", "MainMenuUI/BtnWorldCup2022/Trophy",
                    "[time, value]"},
        LayoutFault{"UnknownAnimation", R"("anim": "Grow", "curve": "overshoot", "delay": 0.19)",
                    R"("anim": "Grwo", "curve": "overshoot", "delay": 0.19)",
                    "ui/screens/MainMenuUI.json", "MainMenuUI/BtnWorldCup2022",
                    "no animation 'Grwo'"}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture or font file that exists but is not one must be reported, not only a missing one.
TEST(AssetCheck, PicturesAreDecodedAndFontsOpened) {
    const kl::test::TempDir temp;
    const fs::path& dir = temp.Path();
    fs::copy(KL_TEST_ASSETS_DIR, dir, fs::copy_options::recursive);
    // Replaces the picture's contents but keeps its name, so a check that only asked whether the
    // file exists would pass.
    std::ofstream(dir / "sprites" / "coin.png", std::ios::trunc) << "this is text, not a PNG";
    // This test makes nothing refer to Broken.ttf, yet expects it in the report, so a check of
    // only the fonts that are named somewhere would not do.
    std::ofstream(dir / "fonts" / "Broken.ttf") << "not a font either";
    const auto problems = Brivo::Kickline::App::CheckAssets(dir, {});
    std::string all;
    for (const auto& p : problems)
        all += p + "\n";
    // Both faults must come out of one call: the first bad file may not end the check.
    EXPECT_NE(all.find("coin.png: not a whole PNG (no PNG signature)"), std::string::npos) << all;
    EXPECT_NE(all.find("Broken.ttf: not a whole font (no font header)"), std::string::npos) << all;
}

// One row of the truncation table: which file to shorten, how much of it to keep, and how the one
// problem about it must go on after the path.
struct CutFile {
    const char* name;
    const char* file;  // under assets/
    // As 0 stands for half, a row cannot ask for an empty file; a number past the end would leave
    // the file whole.
    std::size_t keep;  // bytes kept; 0 for half the file
    // Compared as a piece of text, so it may stop early: the font and sound rows leave out the end
    // of the message and need no byte offset.
    const char* problem;
};

/// A copy of the shipped assets with one file cut short, as a broken download leaves it.
class CutAsset : public ::testing::TestWithParam<CutFile> {
protected:
    // This folder does not exist yet; the recursive copy creates it inside the temporary one.
    void SetUp() override {
        m_Dir = m_Temp.Path() / "assets";
        fs::copy(KL_TEST_ASSETS_DIR, m_Dir, fs::copy_options::recursive);
    }
    kl::test::TempDir m_Temp;
    fs::path m_Dir;
};

// libpng spun for ever on the cut sprite; the cut font and sound loaded as what was left.
TEST_P(CutAsset, IsOneProblemNamingTheFile) {
    const auto& c = GetParam();
    const fs::path file = m_Dir / c.file;
    // Read in full inside a block of its own, so the input stream is closed before the same file
    // is opened for truncation. Binary mode on both sides keeps the bytes unchanged.
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        bytes = whole.str();
    }
    // With keep at 857, bytes 0 to 856 stay; with 0, a file of 1001 bytes would keep 500, as the
    // division rounds down.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << bytes.substr(0, c.keep ? c.keep : bytes.size() / 2);
    const auto problems = Brivo::Kickline::App::CheckAssets(m_Dir, {});
    std::string all;
    for (const auto& p : problems)
        all += p + "\n";
    // Exactly one: a cut file may not set off follow-up complaints, say about a layout or language
    // that uses it. It is an ASSERT because problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u) << all;
    EXPECT_NE(problems[0].find(file.string() + ": " + c.problem), std::string::npos) << all;
}

// The sprite is cut at a chosen byte: a PNG chunk header is eight bytes long, and keeping 857
// bytes leaves just the first byte of the one that starts at 856. The font and the sound are cut
// in half, and the expected text says what kind of part the cut falls in. Replacing one of these
// files can move those boundaries, and its row must then follow.
INSTANTIATE_TEST_SUITE_P(
    Files, CutAsset,
    ::testing::Values(CutFile{"Sprite", "sprites/button_green.png", 857,
                              "not a whole PNG (cut inside the chunk header at byte 856)"},
                      CutFile{"Font", "Languages/Assets/FA/font.ttf", 0,
                              "not a whole font (cut inside the 'GDEF' table"},
                      CutFile{"Sound", "sounds/Kick.ogg", 0,
                              "not a whole Ogg file (cut inside the page at byte"}),
    [](const auto& info) { return std::string(info.param.name); });

// The baseline for the other tests: with no edit there must be no problem. CutAsset's count of
// exactly one and the profile cases rest on it, so look here first when many of them fail
// together. Nothing is written, so the assets are read in place without a copy.
TEST(AssetCheck, ShippedLayoutsAreFine) {
    const auto problems = Brivo::Kickline::App::CheckAssets(KL_TEST_ASSETS_DIR, {});
    std::string all;
    for (const auto& p : problems)
        all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace

namespace {

// The check reads a profile as the game does: a bad key is named, a good file passes.
TEST(AssetCheck, ProfileKeysAreJudgedAsTheGameJudgesThem) {
    const kl::test::TempDir dir;
    // Each text is a whole settings.json. The rows cover a number that is not whole, broken JSON,
    // values out of range, a text where a number belongs and an unknown language code.
    // DifficultyLevel 7 lies outside 0 to 2 and is reported, while 2 in the last row is the upper
    // end and passes. The saved World Cup row holds no teams, yet the problem speaks of a team 0:
    // a flag without its data has to be reported.
    const struct {
        const char* text;
        const char* problem;  // empty: none
    } cases[] = {
        {R"({"Coin": 1.5, "Ball": 1})", R"("Coin" holds 1.5)"},
        {R"({"Coin": 15, "Ball": 1})", ""},
        {R"({"Coin": )", "cannot be used"},
        {R"({"Ball": 2})", "Ball = 2"},
        {R"({"Team2Kit": -1})", "Team2Kit = -1"},
        {R"({"Coin": "5000"})", R"(profile: Coin = "5000": a text, not a number; using 0)"},
        {R"({"DifficultyLevel": 7})", "profile: DifficultyLevel = 7: must be 0 to 2; using 0"},
        {R"({"HaveSavedWorldCup2022": 1})", "World Cup: WorldCup2022_Teams1-1 = 0: the same team"},
        {R"({"Settings_MusicVolume": 11})", "settings: Settings_MusicVolume = 11"},
        {R"({"LOCALIZATION_LANGUAGE": "XX"})",
         R"(LOCALIZATION_LANGUAGE = "XX": not a language the game has (EN, FA); using EN)"},
        {R"({"LOCALIZATION_LANGUAGE": "FA", "DifficultyLevel": 2, "Team2Control": 1})", ""},
    };
    for (const auto& c : cases) {
        std::ofstream(dir / "settings.json", std::ios::trunc) << c.text;
        // The shipped assets add no problems of their own, so whatever comes back is about the
        // profile.
        const auto problems =
            Brivo::Kickline::App::CheckAssets(KL_TEST_ASSETS_DIR, dir / "settings.json");
        if (!*c.problem) {
            // The message after the check is evaluated only when the check fails, so front() is
            // not called on an empty list.
            EXPECT_TRUE(problems.empty()) << c.text << ": " << problems.front();
        } else {
            // One bad profile gives one problem and no more, even when the row leaves other keys
            // out; as an ASSERT it also guards problems[0] below.
            ASSERT_EQ(problems.size(), 1u) << c.text;
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        }
    }
}

}  // namespace
