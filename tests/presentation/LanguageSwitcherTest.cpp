/*
 * Checks a language switcher against the engine's localization, settings store and log. A test
 * builds a scene with one switcher, calls its methods directly, then reads the language in force,
 * the two previews and the stored key. Scenes built within one test share one engine, so the
 * language and the store carry over from one build to the next, and some expected values depend on
 * that.
 */
#include "presentation/LanguageSwitcher.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/store/SettingsStore.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "presentation/LocalizationFixture.h"

namespace {

using Brivo::Kickline::UI::LanguageData;
using Brivo::Kickline::UI::LanguageSwitcher;
using Brivo::Kickline::UI::LanguageSwitcherError;
using kl::LanguageCode;

/// A switcher over English, Persian and German with both previews; not started yet.
class LanguageSwitcherTest : public LocalizationFixture {
protected:
    // The base constructor has already filled English and Persian. An empty German table is enough
    // to let the language be switched to, while Japanese stays without one.
    LanguageSwitcherTest() { Languages().SetTable(LanguageCode::DE, {}); }

    // Each call points m_Switcher at the new switcher, so Flag and Name read the latest one. A
    // preview that is turned off is simply left unassigned.
    LanguageSwitcher& Make(bool flagPreview = true, bool namePreview = true) {
        Build([&](kl::Scene& s) {
            kl::Object& o = s.CreateObject("Switcher");
            m_Switcher = &o.AddComponent<LanguageSwitcher>();
            // The order of this list is the order of the cycle: English, Persian, German, then
            // English again.
            m_Switcher->languageInfos = {{LanguageCode::EN, "English", "flag_en"},
                                         {LanguageCode::FA, "Farsi", "flag_fa"},
                                         {LanguageCode::DE, "Deutsch", "flag_de"}};
            // The placeholder "none" matches no flag or name in the list, so an untouched preview
            // can be told from a written one.
            if (flagPreview) m_Switcher->languageFlagPreview = &o.AddComponent<kl::Image>("none");
            if (namePreview) m_Switcher->languageNamePreview = &o.AddComponent<kl::Text>("none");
        });
        return *m_Switcher;
    }
    // Flag and Name dereference their preview, so call each only when Make was asked to create it.
    std::string Flag() const { return m_Switcher->languageFlagPreview->sprite; }
    std::string Name() const { return m_Switcher->languageNamePreview->text; }
    kl::SettingsStore& Store() { return engine.Ctx().store(); }

    LanguageSwitcher* m_Switcher = nullptr;
};

TEST_F(LanguageSwitcherTest, CyclesThroughEveryLanguageAndWrapsAround) {
    auto& s = Make();
    s.LoadLanguage();
    struct Step {
        LanguageCode code;
        const char* flag;
        const char* name;
    };
    // Starting from English, two steps reach the end of the list and the third proves the wrap to
    // its first entry.
    for (const Step step :
         {Step{LanguageCode::FA, "flag_fa", "Farsi"}, Step{LanguageCode::DE, "flag_de", "Deutsch"},
          Step{LanguageCode::EN, "flag_en", "English"}}) {
        s.SelectNextLanguage();
        const std::string code(kl::LanguageName(step.code));
        EXPECT_EQ(Languages().CurrentLanguage(), step.code);
        EXPECT_EQ(Flag(), step.flag);
        EXPECT_EQ(Name(), step.name);
        EXPECT_EQ(Store().GetString(LanguageSwitcher::CurrentLanguageKey), code);
        EXPECT_TRUE(engine.Ctx().log().Contains("Language switched to " + code));
    }
}

TEST_F(LanguageSwitcherTest, LoadRestoresTheRememberedLanguageElseTheFirst) {
    struct Case {
        const char* stored;  // null: nothing stored
        LanguageCode shown;
    };
    // The order of these cases matters. The null case must come first, as nothing removes the key
    // later, and the "JA" case expects Persian only because the "FA" case left it in force.
    for (const Case c : {Case{nullptr, LanguageCode::EN}, Case{"FA", LanguageCode::FA},
                         Case{"JA", LanguageCode::FA} /* cannot switch: the one in force */}) {
        if (c.stored) Store().SetString(LanguageSwitcher::CurrentLanguageKey, c.stored);
        auto& s = Make();
        s.LoadLanguage();
        EXPECT_EQ(Languages().CurrentLanguage(), c.shown) << (c.stored ? c.stored : "none");
        EXPECT_EQ(Name(), c.shown == LanguageCode::EN ? "English" : "Farsi");
    }
}

TEST_F(LanguageSwitcherTest, BrokenSetUpsFailWhereTheyAreFound) {
    {
        auto& s = Make();
        s.languageInfos.clear();
        EXPECT_THROW(s.LoadLanguage(), LanguageSwitcherError);
    }
    {
        auto& s = Make();
        // Japanese has no tables: English stays in force, and the list does not offer it.
        s.languageInfos = {{LanguageCode::JA, "Nihongo", "flag_jp"}};
        // The message is checked too, so the error is caught by hand; ADD_FAILURE reports the case
        // where nothing is thrown.
        try {
            s.LoadLanguage();
            ADD_FAILURE() << "no error";
        } catch (const LanguageSwitcherError& e) {
            EXPECT_STREQ(e.what(), "currentLanguage is not found in languageInfos.");
        }
    }
    {
        auto& s = Make(false, true);
        try {
            // LoadLanguage was not called, so the step goes from English to Persian. The switch
            // comes before the check of the flag preview, and writing the name and the key comes
            // after it. The error therefore leaves Persian in force, the name at "none" and no key
            // stored.
            s.SelectNextLanguage();
            ADD_FAILURE() << "no error";
        } catch (const LanguageSwitcherError& e) {
            EXPECT_STREQ(e.what(), "Language flag preview is null.");
        }
        EXPECT_EQ(Languages().CurrentLanguage(), LanguageCode::FA) << "the switch stays made";
        EXPECT_EQ(Name(), "none");
        EXPECT_FALSE(Store().HasKey(LanguageSwitcher::CurrentLanguageKey));
    }
    {
        auto& s = Make(true, false);
        try {
            // The flag is written before the name preview is checked, so a failed call still
            // changes the flag.
            s.DisplayLanguageFlag("flag_de", "Deutsch");
            ADD_FAILURE() << "no error";
        } catch (const LanguageSwitcherError& e) {
            EXPECT_STREQ(e.what(), "Language name preview is null.");
        }
        EXPECT_EQ(Flag(), "flag_de") << "the flag was already shown";
    }
}

TEST_F(LanguageSwitcherTest, SelectingFromALanguageNotOfferedOnlyLogs) {
    auto& s = Make();
    // With a table Japanese can be switched to, although the switcher's list does not hold it.
    Languages().SetTable(LanguageCode::JA, {});
    Switch(LanguageCode::JA);
    // Taken after the test's own switch, so an equal count later proves that SelectNextLanguage
    // did not switch at all, not even to Japanese again.
    const int switches = Languages().SwitchCount();
    s.SelectNextLanguage();
    EXPECT_TRUE(engine.Ctx().log().Contains("error: Selecting Next Language failed."));
    EXPECT_EQ(Languages().CurrentLanguage(), LanguageCode::JA);
    EXPECT_EQ(Languages().SwitchCount(), switches);
    EXPECT_EQ(Flag(), "none");
}

}  // namespace
