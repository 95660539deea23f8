/*
 * Checks Localization from the choice of the start language, through text and asset lookup, to a
 * switch that is recorded and announced. The fixture gives an engine's own package three small
 * tables in memory. Tests of the start build a separate package instead, because the record has to
 * be in the store before the language is first asked for, and another reads real folders from a
 * temporary directory. The last test puts components that write a journal into a scene, to pin the
 * order in which a switch records, loads and notifies.
 */
#include "platform/localization/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/localization/AssetLocalizer.h"
#include "platform/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using kl::LanguageCode;

TEST(LanguageCode, NamesAndNumbers) {
    // These pin the numeric values: a code inserted earlier in the enumeration would shift them
    // and fail here.
    EXPECT_EQ(static_cast<int>(LanguageCode::EN), 25);
    EXPECT_EQ(static_cast<int>(LanguageCode::FA), 30);
    // Name and code must lead back to each other.
    for (const auto code : {LanguageCode::AB, LanguageCode::EN, LanguageCode::FA, LanguageCode::ZU})
        EXPECT_EQ(kl::LanguageFromName(kl::LanguageName(code)), code);
    EXPECT_EQ(kl::LanguageName(LanguageCode::FA), "FA");
    // Refused are the empty name, lower case, two letters that are no code, and names too long or
    // too short. There is no trimming and no change of case.
    for (const char* name : {"", "en", "XX", "ENG", "E"})
        EXPECT_FALSE(kl::LanguageFromName(name)) << name;
}

/// An engine whose package has in-memory English, Persian and German tables.
class LocalizationTest : public ::testing::Test {
protected:
    // The engine member is complete before this body runs, so its package can be used here. The
    // gaps matter to the tests: EN has no font, and JA has no table at all.
    LocalizationTest() {
        Languages().SetTable(LanguageCode::EN,
                             {{"hello", "Hello"}, {"LANGUAGE_ALLIGNMENT", "LTR"}});
        Languages().SetTable(LanguageCode::FA,
                             {{"hello", "Salam"}, {"LANGUAGE_ALLIGNMENT", "RTL"}});
        Languages().SetTable(LanguageCode::DE, {{"hello", "Hallo"}});
        Languages().SetAsset(LanguageCode::FA, "font", "fa.ttf");
    }
    kl::Localization& Languages() { return engine.Ctx().localization(); }
    kl::SettingsStore& Store() { return engine.Ctx().store(); }

    kl::Engine engine{kl::Services::ForTests()};
};

TEST_F(LocalizationTest, StartsInTheRecordedLanguageElseTheDefault) {
    struct Case {
        const char* recorded;  // null: no record
        LanguageCode start;
        const char* line;  // empty: none
    };
    const Case cases[] = {
        {nullptr, LanguageCode::EN, ""},
        {"FA", LanguageCode::FA, ""},
        {"DE", LanguageCode::DE, ""},
        // A damaged record is named once, and the start goes on in the default.
        {"fa", LanguageCode::EN,
         R"(localization: LOCALIZATION_LANGUAGE = "fa": not a language the game has (DE, EN, FA); using EN)"},
        {"XX", LanguageCode::EN,
         R"(localization: LOCALIZATION_LANGUAGE = "XX": not a language the game has (DE, EN, FA); using EN)"},
        {"JA", LanguageCode::EN,  // a code without tables
         R"(localization: LOCALIZATION_LANGUAGE = "JA": not a language the game has (DE, EN, FA); using EN)"},
    };
    // Each row needs its own package and store, since a package that has settled on a language
    // would not look at the next record.
    for (const Case& c : cases) {
        kl::Localization languages;
        kl::SettingsStore store;
        kl::Log log{kl::Log::Sink{}};
        if (c.recorded) store.SetString(kl::Localization::kRecordKey, c.recorded);
        languages.Attach(&store, &log, nullptr);
        // An empty table is enough to make a language one the game has. The tables are added as
        // EN, FA, DE, while the expected messages name them as DE, EN, FA, so that text doesn't
        // follow the order of adding.
        languages.SetTable(LanguageCode::EN, {});
        languages.SetTable(LanguageCode::FA, {});
        languages.SetTable(LanguageCode::DE, {});
        SCOPED_TRACE(c.recorded ? c.recorded : "none");
        EXPECT_EQ(languages.CurrentLanguage(), c.start);
        // Asked a second time on purpose: a bad record must be logged once, and the comparison
        // below would see a second line.
        EXPECT_EQ(languages.CurrentLanguage(), c.start);
        if (*c.line)
            EXPECT_EQ(std::vector<std::string>(log.Lines().begin(), log.Lines().end()),
                      std::vector<std::string>{c.line});
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(LocalizationTest, ANumberRecordedAsTheLanguageIsNamedAndTheDefaultUsed) {
    kl::Localization languages;
    kl::SettingsStore store;
    kl::Log log{kl::Log::Sink{}};
    // 30 is the number of FA, yet it must not be read as FA: the record holds a name, and a number
    // there counts as damaged.
    store.SetInt(kl::Localization::kRecordKey, 30);
    languages.Attach(&store, &log, nullptr);
    languages.SetTable(LanguageCode::EN, {});
    languages.SetTable(LanguageCode::FA, {});
    EXPECT_EQ(languages.CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(std::vector<std::string>(log.Lines().begin(), log.Lines().end()),
              std::vector<std::string>{"localization: LOCALIZATION_LANGUAGE = 30: a "
                                       "number, not a language; using EN"});
}

TEST_F(LocalizationTest, SwitchesOnlyToLanguagesWithTables) {
    struct Case {
        const char* name;
        bool switched;
        LanguageCode after;
    };
    for (const Case c : {Case{"FA", true, LanguageCode::FA}, Case{"JA", false, LanguageCode::EN},
                         Case{"fa", false, LanguageCode::EN}, Case{"", false, LanguageCode::EN},
                         Case{"Persian", false, LanguageCode::EN}}) {
        // Goes back to EN before each row, so a refused name is seen to leave EN in place and not
        // the FA of the first row.
        ASSERT_TRUE(Languages().SwitchLanguage(LanguageCode::EN));
        // The explicit string_view picks the overload that takes a name; the one that takes a code
        // is tried after the loop.
        EXPECT_EQ(Languages().SwitchLanguage(std::string_view(c.name)), c.switched) << c.name;
        EXPECT_EQ(Languages().CurrentLanguage(), c.after) << c.name;
    }
    EXPECT_FALSE(Languages().SwitchLanguage(LanguageCode::JA));
    EXPECT_EQ(Languages().GetText("hello"), "Hello") << "a failed switch keeps the tables";
}

TEST_F(LocalizationTest, TextAndAssetsOfTheCurrentLanguage) {
    EXPECT_EQ(Languages().GetText("hello"), "Hello");
    // A missing key gives a visible marker with the key in it, and no text is borrowed from
    // another language.
    EXPECT_EQ(Languages().GetText("bye"), "MISSING LANG:bye");
    // EN has no font of its own, and the one set for FA must not be offered in its place.
    EXPECT_FALSE(Languages().GetAsset("font"));
    ASSERT_TRUE(Languages().SwitchLanguage(LanguageCode::FA));
    EXPECT_EQ(Languages().GetText("hello"), "Salam");
    EXPECT_EQ(Languages().GetText("bye"), "MISSING LANG:bye");
    EXPECT_EQ(Languages().GetAsset("font"), "fa.ttf");
    EXPECT_FALSE(Languages().GetAsset("logo"));
}

TEST_F(LocalizationTest, RecordsTheLanguageUnderItsOwnKey) {
    ASSERT_TRUE(Languages().SwitchLanguage(LanguageCode::FA));
    EXPECT_EQ(Store().GetString(kl::Localization::kRecordKey), "FA");
    EXPECT_NE(std::string(kl::Localization::kRecordKey), "CURRENT_LANGUAGE");
    EXPECT_FALSE(Store().HasKey("CURRENT_LANGUAGE"));
    // The switch has to save the store, not just set the value. How often it saves is left open.
    EXPECT_GE(Store().SaveCount(), 1) << "kept for the next start";
}

/// Tables and assets as the game ships them: one folder per language.
TEST(LocalizationFiles, ReadsTablesAndAssetsFromTheAssetsFolder) {
    const kl::test::TempDir temp;
    const fs::path& dir = temp.Path();
    fs::create_directories(dir / "Languages" / "EN");
    fs::create_directories(dir / "Languages" / "FA");
    fs::create_directories(dir / "Languages" / "DE");
    fs::create_directories(dir / "Languages" / "Assets" / "FA");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the package reads it.
    std::ofstream(dir / "Languages" / "EN" / "strings.json") << R"({"hello": "Hello"})";
    std::ofstream(dir / "Languages" / "FA" / "strings.json") << R"({"hello": "Salam"})";
    std::ofstream(dir / "Languages" / "DE" / "strings.json") << R"({"hello": 3})";  // broken
    std::ofstream(dir / "Languages" / "Assets" / "FA" / "font.ttf") << "font";
    std::ofstream(dir / "Languages" / "Assets" / "FA" / "logo.png") << "png";

    kl::Log log(kl::Log::Sink{});
    kl::Localization languages(dir);
    // Without a store there is no record to read, so the package starts in EN.
    languages.Attach(nullptr, &log, nullptr);
    EXPECT_TRUE(languages.HasLanguage(LanguageCode::FA));
    EXPECT_FALSE(languages.HasLanguage(LanguageCode::JA));
    EXPECT_EQ(languages.GetText("hello"), "Hello");
    ASSERT_TRUE(languages.SwitchLanguage(LanguageCode::FA));
    EXPECT_EQ(languages.GetText("hello"), "Salam");
    // An asset is found by its file name without the extension, and its path is given relative to
    // the assets folder with forward slashes.
    EXPECT_EQ(languages.GetAsset("font"), "Languages/Assets/FA/font.ttf");
    EXPECT_EQ(languages.GetAsset("logo"), "Languages/Assets/FA/logo.png");
    // DE has a folder, but its "hello" is a number instead of text, so the whole switch is refused
    // and FA stays current.
    EXPECT_FALSE(languages.SwitchLanguage(LanguageCode::DE)) << "a table that cannot be read";
    EXPECT_EQ(languages.CurrentLanguage(), LanguageCode::FA);
    EXPECT_EQ(log.Lines().size(), 1u) << "the bad table is named in the log";
}

/// Writes what it sees when the package calls it.
class Witness : public kl::AssetLocalizer {
public:
    explicit Witness(std::vector<std::string>& journal) : m_Journal(journal) {}
    // Writes down the stored record and a translated text at the moment of the call, so the
    // journal shows whether both already belonged to the new language.
    void LocalizeAssetTarget() override {
        m_Journal.push_back("asset " + GetObject().Name() +
                            " record=" + Ctx().store().GetString(kl::Localization::kRecordKey) +
                            " text=" + Ctx().localization().GetText("hello"));
    }
    void ChangedLanguage(LanguageCode code) override {
        m_Journal.push_back("changed " + GetObject().Name() + " " +
                            std::string(kl::LanguageName(code)));
    }

private:
    std::vector<std::string>& m_Journal;
};

// A plain component, not an AssetLocalizer, so it can hear of a switch through ChangedLanguage
// alone.
class Listener : public kl::Component {
public:
    explicit Listener(std::vector<std::string>& journal) : m_Journal(journal) {}
    void ChangedLanguage(LanguageCode code) override {
        m_Journal.push_back("changed " + GetObject().Name() + " " +
                            std::string(kl::LanguageName(code)));
    }

private:
    std::vector<std::string>& m_Journal;
};

TEST_F(LocalizationTest, NotifiesPicturesThenActiveComponentsAfterRecordingAndLoading) {
    std::vector<std::string> journal;
    // Text is created before Picture, so a journal that followed creation order alone would start
    // with Text. The expected one starts with the pictures.
    engine.Scenes().Register("T", [&](kl::Scene& s) {
        s.CreateObject("Text").AddComponent<Listener>(journal);
        s.CreateObject("Picture").AddComponent<Witness>(journal);
        kl::Object& hidden = s.CreateObject("Hidden");
        hidden.AddComponent<Listener>(journal);
        hidden.AddComponent<Witness>(journal);
        // The hidden object carries both kinds, so one object shows the difference: its Witness is
        // asked to localize, but neither component hears ChangedLanguage.
        hidden.SetActive(false);
    });
    engine.Scenes().LoadNow("T");
    ASSERT_TRUE(Languages().SwitchLanguage(LanguageCode::FA));
    // The journal isn't cleared after loading, so these four lines also show that loading the
    // scene made no such call. "record=FA text=Salam" in the first line means that recording and
    // loading were done before anyone was told.
    const std::vector<std::string> expected{"asset Picture record=FA text=Salam",
                                            "asset Hidden record=FA text=Salam", "changed Text FA",
                                            "changed Picture FA"};
    EXPECT_EQ(journal, expected) << "hidden objects hear only through their pictures";

    journal.clear();
    EXPECT_FALSE(Languages().SwitchLanguage(LanguageCode::JA));
    EXPECT_TRUE(journal.empty()) << "a failed switch tells nobody";
}

}  // namespace
