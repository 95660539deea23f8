/*
 * Checks the advertising settings from the file on disk to the started service. One group writes
 * small JSON texts to a temporary ads.json and looks at the key and problems that loading yields;
 * others load the shipped file and run the asset check on a damaged copy. The last group runs the
 * start-up components in a scene over a scripted service, then reads its counters and the log.
 * Throughout, the key must not show up in a problem text or a log line.
 */
#include "presentation/AdSettings.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/AssetCheck.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "presentation/AdServiceControl.h"
#include "presentation/IAPControl.h"

namespace {

namespace fs = std::filesystem;

// Parentheses matter: with braces this would be a string of two characters, one of them with code
// 70.
const std::string kKey(70, 'k');
// Ten digits, six lower-case and six upper-case letters and two zeros make 24, so hexadecimal
// digits of either case must be accepted.
const std::string kZone = "0123456789abcdefABCDEF00";

// Only coinMenu can vary; the other four zones stay valid, so a bad argument leads to exactly one
// problem.
std::string Zones(const std::string& coinMenu = kZone) {
    return R"({"coinMenu": ")" + coinMenu + R"(", "dailyPanels": ")" + kZone +
           R"(", "persianLeague": ")" + kZone + R"(", "premierLeague": ")" + kZone +
           R"(", "laLiga": ")" + kZone + R"("})";
}

class AdSettingsFile : public ::testing::Test {
protected:
    AdSettings Write(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load opens the file.
        std::ofstream(m_File, std::ios::trunc) << text;
        return AdSettings::Load(m_File);
    }
    kl::test::TempDir m_Dir;
    fs::path m_File = m_Dir / "ads.json";
};

TEST(AdSettings, ShippedFileHoldsAKeyAndEveryZone) {
    const AdSettings s = AdSettings::Load(AdSettings::FileOf(KL_TEST_ASSETS_DIR));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(s.Problems().empty()) << s.Problems().front();
    EXPECT_TRUE(AdSettings::IsAppKey(s.AppKey()));
    for (const char* zone :
         {AdSettings::kCoinMenu, AdSettings::kDailyPanels, AdSettings::kPersianLeague,
          AdSettings::kPremierLeague, AdSettings::kLaLiga})
        EXPECT_TRUE(AdSettings::IsZoneId(s.Zone(zone))) << zone;
    EXPECT_NE(s.Zone(AdSettings::kCoinMenu), s.Zone(AdSettings::kDailyPanels));
}

TEST_F(AdSettingsFile, EachBadEntryIsAProblemThatNeverQuotesTheKey) {
    struct Case {
        const char* name;
        std::string text;
        std::string problem;  // part of the one problem expected
        bool keyKept;
    };
    // Still 70 letters long, so the capital is the only thing wrong with it.
    const std::string upper = std::string(69, 'k') + "K";
    // Each bad text breaks one rule: the short key has 69 letters, the non-hexadecimal zone keeps
    // its 24 characters but ends in "g", and the long zone has 25.
    const std::vector<Case> cases = {
        {"good", R"({"appKey": ")" + kKey + R"(", "zones": )" + Zones() + "}", "", true},
        {"no key", R"({"zones": )" + Zones() + "}", "\"appKey\" is missing", false},
        {"short key", R"({"appKey": ")" + kKey.substr(1) + R"(", "zones": )" + Zones() + "}",
         "70 lower-case letters", false},
        {"capital in the key", R"({"appKey": ")" + upper + R"(", "zones": )" + Zones() + "}",
         "70 lower-case letters", false},
        {"zone not hexadecimal",
         R"({"appKey": ")" + kKey + R"(", "zones": )" + Zones("0123456789abcdefABCDEF0g") + "}",
         "zone \"coinMenu\" must be 24 hexadecimal digits", true},
        {"zone too long", R"({"appKey": ")" + kKey + R"(", "zones": )" + Zones(kZone + "0") + "}",
         "zone \"coinMenu\" must be 24", true},
        {"no zones", R"({"appKey": ")" + kKey + R"("})", "\"zones\" must be an object", true},
        {"not JSON", "{appKey", "not valid JSON", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AdSettings s = Write(c.text);
        if (c.problem.empty()) {
            EXPECT_TRUE(s.Problems().empty());
        } else {
            // ASSERT rather than EXPECT, because the lines below index the first problem.
            ASSERT_EQ(s.Problems().size(), 1u);
            EXPECT_NE(s.Problems()[0].find(c.problem), std::string::npos) << s.Problems()[0];
            EXPECT_NE(s.Problems()[0].find(m_File.string()), std::string::npos);
            // Searches for 60 letters, not the whole key: the rejected keys hold only 69 of them
            // in a row, so a search for kKey would miss a quoted one.
            EXPECT_EQ(s.Problems()[0].find(std::string(60, 'k')), std::string::npos);
        }
        // A bad zone leaves the key usable, while a bad key is dropped and reads as empty.
        EXPECT_EQ(s.AppKey(), c.keyKept ? kKey : "");
    }
}

TEST(AdSettings, RedactsTheKeyWhereverItAppears) {
    const AdSettings s(kKey, {});
    EXPECT_EQ(s.Redact("bad key " + kKey + " (" + kKey + ")"), "bad key REDACTED (REDACTED)");
    EXPECT_EQ(AdSettings().Redact("nothing to hide"), "nothing to hide");
}

TEST(AdSettings, AssetCheckReportsABrokenFile) {
    const kl::test::TempDir dir;
    fs::copy(KL_TEST_ASSETS_DIR, dir.Path(), fs::copy_options::recursive);
    // Overwrites the file in the copy, so the shipped assets stay untouched.
    std::ofstream(AdSettings::FileOf(dir.Path()), std::ios::trunc) << R"({"appKey": "short"})";
    const auto problems = Brivo::Kickline::App::CheckAssets(dir.Path());
    // This file lacks its zones too, so the problems are joined and searched instead of expecting
    // a single one.
    std::string all;
    for (const auto& p : problems)
        all += p + "\n";
    EXPECT_NE(all.find("ads.json: \"appKey\" must be 70 lower-case letters"), std::string::npos)
        << all;
}

/// The start-up components in a scene of their own, over the scripted service.
class AdSetUp : public ::testing::Test {
protected:
    void Start(const AdSettings& settings) {
        // The component keeps a pointer to the settings, and callers pass temporaries, so they are
        // copied into a member that outlives this call.
        m_Settings = settings;
        engine.Scenes().Register("S", [this](kl::Scene& s) {
            s.CreateObject("IAPControl").AddComponent<IAPControl>().m_AdSettings = &m_Settings;
            s.CreateObject("AdServiceControl").AddComponent<AdServiceControl>();
        });
        engine.Scenes().LoadNow("S");
        engine.Frame(0.02);
        engine.Frame(0.02);
    }
    kl::ScriptedAdService& Ads() {
        // A cast to a reference throws if the service is of another type, so a wrong setup fails
        // here.
        return dynamic_cast<kl::ScriptedAdService&>(*engine.Ctx().ads());
    }
    const std::deque<std::string>& Lines() { return engine.Ctx().log().Lines(); }
    // Looks for the whole key only; a shortened quote of it would not be found.
    bool Leaks() {
        for (const auto& line : Lines())
            if (line.find(kKey) != std::string::npos) return true;
        return false;
    }

    kl::Engine engine{kl::Services::ForTests()};
    AdSettings m_Settings;
};

TEST_F(AdSetUp, StartsTheServiceAndHidesTheBannerOnce) {
    Start(AdSettings(kKey, {}));
    EXPECT_EQ(Ads().Initialisations(), 1);
    EXPECT_EQ(Ads().BannerHides(), 1);
    EXPECT_TRUE(engine.Ctx().log().Contains("advertising: starting with key REDACTED"));
    EXPECT_TRUE(engine.Ctx().log().Contains("Scripted Initialized Successfully."));
    EXPECT_NE(IAPControl::MainIAPControl.Get(), nullptr);
    EXPECT_NE(AdServiceControl::MainAdServiceControl.Get(), nullptr);
    EXPECT_FALSE(Leaks());
}

// The error has to be set before Start, since loading the scene and running its frames is what
// starts the service.
TEST_F(AdSetUp, AFailureIsLoggedAsItsTextWithTheKeyRedacted) {
    // A service that quotes what it was given must not carry the key into the log.
    Ads().initialiseError = "key " + kKey + " is not known";
    Start(AdSettings(kKey, {}));
    EXPECT_TRUE(engine.Ctx().log().Contains("key REDACTED is not known"));
    EXPECT_FALSE(Leaks());
}

TEST_F(AdSetUp, WithoutAKeyTheServiceIsNotStarted) {
    Start(AdSettings());
    EXPECT_EQ(Ads().Initialisations(), 0);
    // Hiding the banner does not depend on having a key.
    EXPECT_EQ(Ads().BannerHides(), 1);
}

}  // namespace
