/*
 * Checks the list of languages the game offers and what depends on it. LanguageList::Parse turns
 * JSON into entries in the order given, or throws a LanguageListError whose text starts with the
 * file's name. ShownNumber is tested alone with several sets of digits, then through Localization,
 * which takes the digits of its current language from the list. The last test sets the list
 * against a stored record, a table and an asset, to show which of them wins.
 */
#include "platform/localization/LanguageList.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/localization/Localization.h"
#include "platform/localization/ShownNumber.h"
#include "platform/store/SettingsStore.h"

namespace {

using kl::LanguageCode;
using kl::LanguageList;
using nlohmann::json;

// Builds a valid entry with texts derived from the code: EN gives the name "Lang EN" and the flag
// "flag_EN". It has no digits field, which is optional. Tests change or erase one field to get a
// broken entry.
json Entry(const char* code, const char* direction = "ltr") {
    return {{"code", code},
            {"name", std::string("Lang ") + code},
            {"font", std::string("Languages/Assets/") + code + "/font.ttf"},
            {"direction", direction},
            {"flag", std::string("flag_") + code}};
}

TEST(LanguageList, KeepsTheOrderAndStepsRoundIt) {
    const LanguageList list = LanguageList::Parse(
        {{"default", "FA"}, {"languages", {Entry("EN"), Entry("FA", "rtl"), Entry("DE")}}},
        "languages.json");
    // FA is second in the list, so the default must come from its own field and not from the first
    // position.
    EXPECT_EQ(list.Default(), LanguageCode::FA);
    ASSERT_EQ(list.Entries().size(), 3u);
    EXPECT_EQ(list.Entries()[1].direction, kl::TextDirection::RightToLeft);
    EXPECT_EQ(list.Entries()[1].font, "Languages/Assets/FA/font.ttf");
    EXPECT_EQ(list.Entries()[2].flag, "flag_DE");
    EXPECT_EQ(list.After(LanguageCode::EN)->code, LanguageCode::FA);
    EXPECT_EQ(list.After(LanguageCode::FA)->code, LanguageCode::DE);
    EXPECT_EQ(list.After(LanguageCode::DE)->code, LanguageCode::EN) << "the first after the last";
    // A language that isn't listed has no place to step from, so the result is null and not the
    // first entry.
    EXPECT_EQ(list.After(LanguageCode::JA), nullptr);
}

// Each row holds one mistake and a fragment of the message it must cause. Together they cover the
// root object, the list, the entries and the optional digits.
TEST(LanguageList, ABrokenListIsNamedWithWhatIsWrong) {
    json noName = Entry("FA");
    noName.erase("name");
    json extra = Entry("FA");
    extra["colour"] = "red";
    // Takes JSON instead of text so that a row can also pass a number. In RepeatedDigits there are
    // ten characters, but the last repeats the ninth, so counting them isn't enough to refuse it.
    const auto digits = [](json given) {
        json entry = Entry("FA", "rtl");
        entry["digits"] = std::move(given);
        return entry;
    };
    const struct {
        const char* name;
        json root;
        const char* message;
    } cases[] = {
        {"NotAnObject", json::array(), "must be an object"},
        {"NoLanguages", {{"default", "EN"}}, "languages must be a list of at least one"},
        {"EmptyLanguages", {{"default", "EN"}, {"languages", json::array()}}, "at least one"},
        {"UnknownCode",
         {{"default", "EN"}, {"languages", {Entry("EN"), Entry("XX")}}},
         "languages[1]: \"XX\" is no two-letter language code"},
        {"LowerCaseCode",
         {{"default", "EN"}, {"languages", {Entry("en")}}},
         "\"en\" is no two-letter language code"},
        {"Twice",
         {{"default", "EN"}, {"languages", {Entry("EN"), Entry("EN")}}},
         "EN is listed twice"},
        {"DefaultNotListed",
         {{"default", "DE"}, {"languages", {Entry("EN")}}},
         "the default language DE is not in languages"},
        {"NoDefault", {{"languages", {Entry("EN")}}}, "default must be a non-empty text"},
        {"NoName",
         {{"default", "FA"}, {"languages", {noName}}},
         "languages[0]: FA: name must be a non-empty text"},
        {"BadDirection",
         {{"default", "FA"}, {"languages", {Entry("FA", "RTL")}}},
         "FA: direction must be \"ltr\" or \"rtl\", not \"RTL\""},
        {"UnknownField",
         {{"default", "FA"}, {"languages", {extra}}},
         "languages[0]: unknown field \"colour\""},
        {"ShortDigits",
         {{"default", "FA"}, {"languages", {digits("0123")}}},
         "languages[0]: FA: digits must be ten characters, 0 to 9 in order, not \"0123\""},
        {"RepeatedDigits",
         {{"default", "FA"},
          {"languages", {digits("\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F8")}}},
         "FA: digits must be ten different characters"},
        {"DigitsNotText",
         {{"default", "FA"}, {"languages", {digits(json(9))}}},
         "FA: digits must be a non-empty text"},
        {"UnknownRootField",
         {{"default", "EN"}, {"languages", {Entry("EN")}}, {"lang", 1}},
         "unknown field \"lang\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            LanguageList::Parse(c.root, "assets/Languages/languages.json");
            // Reached when Parse returns without throwing. An exception of another type isn't
            // caught below and fails the test as well.
            ADD_FAILURE() << "parsed";
        } catch (const kl::LanguageListError& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the message begins with the path given to Parse.
            EXPECT_EQ(message.rfind("assets/Languages/languages.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST(LanguageList, TheShippedListOffersEnglishThenPersian) {
    // Reads the real assets, so a change to the shipped languages, their order or their digits has
    // to be made here too.
    const LanguageList list = LanguageList::Load(KL_TEST_ASSETS_DIR);
    EXPECT_EQ(list.Default(), LanguageCode::EN);
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.Entries()[0].code, LanguageCode::EN);
    EXPECT_EQ(list.Entries()[0].direction, kl::TextDirection::LeftToRight);
    EXPECT_EQ(list.Entries()[1].code, LanguageCode::FA);
    EXPECT_EQ(list.Entries()[1].direction, kl::TextDirection::RightToLeft);
    EXPECT_EQ(list.Entries()[0].digits, "0123456789") << "Latin unless given";
    EXPECT_EQ(list.Entries()[1].digits,
              "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9");
}

// Numbers shown to the player come out in the language's digits, signs and the rest as given;
// digits that are not ten characters leave the number Latin rather than garbled.
TEST(ShownNumber, WritesEachDigitWithTheLanguagesCharacter) {
    // Ten characters but twenty bytes in UTF-8, so the digits have to be counted and picked by
    // character. The character at place n stands for digit n.
    const std::string persian = "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9";
    // With "ABCDEFGHIJ", 42 becomes "EC": place 4 is E and place 2 is C. The smallest long long is
    // written as a subtraction because its positive part doesn't fit the type; for the same reason
    // the code can't simply negate the value. "\xC3" is the start of a UTF-8 character without its
    // end, and must leave the number Latin.
    const struct {
        long long value;
        std::string digits;
        std::string shown;
    } cases[] = {
        {0, persian, "\u06F0"},
        {5000, persian, "\u06F5\u06F0\u06F0\u06F0"},
        {1234567890, persian, "\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9\u06F0"},
        {-32, persian, "-\u06F3\u06F2"},
        {-9223372036854775807LL - 1, "0123456789", "-9223372036854775808"},
        {42, "ABCDEFGHIJ", "EC"},
        {42, "0123", "42"},
        {42, "\xC3", "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + c.digits);
        EXPECT_EQ(kl::ShownNumber::Format(c.value, c.digits), c.shown);
    }
    // Digits works on finished text: it replaces 0 to 9 and leaves the sign, colon and spaces
    // where they are.
    EXPECT_EQ(kl::ShownNumber::Digits("+50 : 04", persian), "+\u06F5\u06F0 : \u06F0\u06F4");
    EXPECT_EQ(kl::ShownNumber::Digits("\uFEE2\uFEF4\uFE97 32", persian),
              "\uFEE2\uFEF4\uFE97 \u06F3\u06F2")
        << "letters stay as they are";
}

// The package shows numbers in the current language's digits, Latin for a language the list
// gives none.
TEST(ShownNumber, ThePackageUsesTheCurrentLanguagesDigits) {
    json persian = Entry("FA", "rtl");
    // FA alone gets digits; EN keeps the Latin ones it has by default.
    persian["digits"] = "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9";
    kl::Localization package;
    package.SetLanguages(LanguageList::Parse(
        {{"default", "EN"}, {"languages", {Entry("EN"), persian}}}, "languages.json"));
    package.SetTable(LanguageCode::EN, {{"k", "v"}});
    package.SetTable(LanguageCode::FA, {{"k", "v"}});
    // Nothing was switched or recorded yet, so this is the list's default, EN.
    EXPECT_EQ(package.Number(32), "32");
    ASSERT_TRUE(package.SwitchLanguage(LanguageCode::FA));
    EXPECT_EQ(package.Number(32), "\u06F3\u06F2");
    EXPECT_EQ(package.Digits("04 : 34"), "\u06F0\u06F4 : \u06F3\u06F4");
}

// The package takes a listed language's font and direction from the list, over its folder
// and its table, and starts only in a listed language.
TEST(LanguageList, ThePackageTakesFontDirectionAndDefaultFromIt) {
    kl::Localization languages;
    kl::SettingsStore store;
    // DE also gets a table below, so what rules it out as the start language is its absence from
    // the list.
    store.SetString(kl::Localization::kRecordKey, "DE");  // recorded, but no longer offered
    languages.Attach(&store, nullptr, nullptr);
    // Contradicts the list on purpose: the entry for EN is "ltr", and that must win when EN is
    // switched to.
    languages.SetTable(LanguageCode::EN, {{"LANGUAGE_ALLIGNMENT", "RTL"}});
    languages.SetTable(LanguageCode::FA, {});
    languages.SetTable(LanguageCode::DE, {});
    languages.SetAsset(LanguageCode::FA, "font", "Languages/Assets/FA/old.ttf");
    // The list arrives after Attach and the tables, so the start language can't be settled before
    // this point; the first question for it comes below.
    languages.SetLanguages(LanguageList::Parse(
        {{"default", "FA"}, {"languages", {Entry("EN"), Entry("FA", "rtl")}}}, "list"));

    EXPECT_EQ(languages.CurrentLanguage(), LanguageCode::FA) << "the list's default";
    // FA's table is empty, so this text can come only from the direction in the list.
    EXPECT_EQ(languages.GetText("LANGUAGE_ALLIGNMENT"), "RTL");
    EXPECT_EQ(languages.GetAsset("font"), "Languages/Assets/FA/font.ttf");
    ASSERT_TRUE(languages.SwitchLanguage(LanguageCode::EN));
    EXPECT_EQ(languages.GetText("LANGUAGE_ALLIGNMENT"), "LTR") << "the list over the table";
    // The list decides where the game may start, but an explicit switch still reaches DE, because
    // it has a table.
    ASSERT_TRUE(languages.SwitchLanguage(LanguageCode::DE));
    EXPECT_EQ(languages.GetText("LANGUAGE_ALLIGNMENT"), "MISSING LANG:LANGUAGE_ALLIGNMENT")
        << "an unlisted language keeps its own table";
}

}  // namespace
