/*
 * Checks how LocalizedText brings the text, font, font size and alignment of the current language
 * to the widget on its object. One test calls the alignment function directly; the others build
 * labels, switch the language and read the widgets back. Labels are set up inside the build
 * callback and take the language in force when they are enabled, so English is already applied
 * when Build returns. Later switches reach enabled labels at once, while a hidden one catches up
 * when it is shown.
 */
#include "presentation/LocalizedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextMesh.h"
#include "presentation/LocalizationFixture.h"

namespace {

using Brivo::Kickline::UI::LocalizedText;
using kl::LanguageCode;
using A = kl::TextAnchor;

// The direction picks the side and the row is kept. MiddleRight, number 5, becomes MiddleLeft,
// number 3, for "LTR" and stays 5 for "RTL". The designed side does not matter: both side columns
// end on the side of the direction, and the centre column never moves.
TEST(LocalizedTextAlignment, MirrorsOnlyTheSideColumnsForTheLanguagesDirection) {
    // Anchors 0..8 row by row; each row: what LTR and what RTL make of it.
    struct Row {
        A anchor, ltr, rtl;
    };
    const Row rows[] = {
        {A::UpperLeft, A::UpperLeft, A::UpperRight},
        {A::UpperCenter, A::UpperCenter, A::UpperCenter},
        {A::UpperRight, A::UpperLeft, A::UpperRight},
        {A::MiddleLeft, A::MiddleLeft, A::MiddleRight},
        {A::MiddleCenter, A::MiddleCenter, A::MiddleCenter},
        {A::MiddleRight, A::MiddleLeft, A::MiddleRight},
        {A::LowerLeft, A::LowerLeft, A::LowerRight},
        {A::LowerCenter, A::LowerCenter, A::LowerCenter},
        {A::LowerRight, A::LowerLeft, A::LowerRight},
    };
    for (const Row& r : rows) {
        const int n = static_cast<int>(r.anchor);
        EXPECT_EQ(LocalizedText::MirrorAlignment(r.anchor, "LTR"), r.ltr) << "LTR " << n;
        EXPECT_EQ(LocalizedText::MirrorAlignment(r.anchor, "RTL"), r.rtl) << "RTL " << n;
        // Only the exact strings "LTR" and "RTL" count, so lower case does nothing. The second
        // entry is the text that a lookup of a missing direction key gives.
        for (const char* other : {"", "MISSING LANG:LANGUAGE_ALLIGNMENT", "rtl", "TTB"})
            EXPECT_EQ(LocalizedText::MirrorAlignment(r.anchor, other), r.anchor) << other << n;
    }
}

class LocalizedTextTest : public LocalizationFixture {
protected:
    /// A text widget with a LocalizedText for `key` on a new object.
    LocalizedText& Label(kl::Scene& s, const std::string& key, A anchor = A::MiddleCenter) {
        // The counter gives each label of a test its own object name: "Label0", "Label1" and so
        // on.
        kl::Object& o = s.CreateObject("Label" + std::to_string(m_Count++));
        // The text shows whether localization has written yet, and the size 30 is what a label
        // keeps when no font size entry fits.
        auto& text = o.AddComponent<kl::Text>("written by code", 30.0f);
        text.alignment = anchor;
        auto& localized = o.AddComponent<LocalizedText>();
        // Setting the key after adding the component is early enough inside Build, since the label
        // is first applied once the callback has finished.
        localized.textId = key;
        return localized;
    }
    // Dereferences the widget unchecked, so it suits only labels made by Label and not an object
    // without a Text.
    static kl::Text& TextOf(LocalizedText& l) { return *l.GetObject().GetComponent<kl::Text>(); }

    int m_Count = 0;
};

TEST_F(LocalizedTextTest, SideTextsFollowTheDirectionOnTheirOwnRow) {
    std::vector<LocalizedText*> labels;
    Build([&](kl::Scene& s) {
        // Mixes left, right and centre anchors over all three rows, so a mirror that lost the row
        // or moved the centre would show.
        for (const A a : {A::UpperLeft, A::MiddleRight, A::LowerLeft, A::UpperCenter})
            labels.push_back(&Label(s, "play", a));
    });
    const auto anchors = [&] {
        std::vector<A> out;
        for (auto* l : labels)
            out.push_back(TextOf(*l).alignment);
        return out;
    };
    // The second label was designed as MiddleRight, yet English puts it on the left: the direction
    // decides, not the designed side.
    const std::vector<A> left{A::UpperLeft, A::MiddleLeft, A::LowerLeft, A::UpperCenter};
    const std::vector<A> right{A::UpperRight, A::MiddleRight, A::LowerRight, A::UpperCenter};
    EXPECT_EQ(anchors(), left) << "English, applied when the labels were enabled";
    Switch(LanguageCode::FA);
    EXPECT_EQ(anchors(), right);
    EXPECT_EQ(TextOf(*labels[0]).text, "Bazi");
    EXPECT_EQ(TextOf(*labels[0]).font, "fa.ttf");
    Switch(LanguageCode::EN);
    EXPECT_EQ(anchors(), left);
    EXPECT_EQ(TextOf(*labels[0]).text, "Play");
    EXPECT_EQ(TextOf(*labels[0]).font, "en.ttf");
}

TEST_F(LocalizedTextTest, FontSizeByLanguageWithAndWithoutTheFontFlag) {
    struct Case {
        const char* name;
        bool font;
        std::vector<Brivo::Kickline::UI::LanguageFontSize> sizes;
        float persianSize;
        // Empty when the font flag is off: neither the English pass at build time nor the Persian
        // switch writes a font, so the widget keeps its initial empty one.
        const char* persianFont;
    };
    // Size and font are independent: "EntryWithoutFont" still takes 44. An entry for another
    // language is ignored, so the German 50 leaves the size at 30, and of two Persian entries the
    // first, 40, is used.
    const Case cases[] = {
        {"EntryAndFont", true, {{LanguageCode::FA, 44}}, 44.0f, "fa.ttf"},
        {"EntryWithoutFont", false, {{LanguageCode::FA, 44}}, 44.0f, ""},
        {"NoEntryKeepsTheSize", true, {{LanguageCode::DE, 50}}, 30.0f, "fa.ttf"},
        {"EmptyList", false, {}, 30.0f, ""},
        {"FirstEntryWins", true, {{LanguageCode::FA, 40}, {LanguageCode::FA, 60}}, 40.0f, "fa.ttf"},
    };
    std::vector<LocalizedText*> labels;
    Build([&](kl::Scene& s) {
        // One label per case, added in table order, so labels[i] belongs to cases[i] in the checks
        // below.
        for (const Case& c : cases) {
            auto& l = Label(s, "play");
            l.font = c.font;
            l.languageFontSizes = c.sizes;
            labels.push_back(&l);
        }
    });
    Switch(LanguageCode::FA);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(TextOf(*labels[i]).fontSize, cases[i].persianSize) << cases[i].name;
        EXPECT_EQ(TextOf(*labels[i]).font, cases[i].persianFont) << cases[i].name;
    }
}

TEST_F(LocalizedTextTest, TextOffKeepsWhatCodeWroteButTakesTheRest) {
    LocalizedText* label = nullptr;
    Build([&](kl::Scene& s) {
        label = &Label(s, "play", A::MiddleLeft);
        // Turns off only the text; font, size and alignment are still taken from the language.
        label->text = false;
        label->languageFontSizes = {{LanguageCode::FA, 41}};
    });
    // Written after Build, when the English pass is over, so only the switch below could overwrite
    // it.
    TextOf(*label).text = "Iran";
    Switch(LanguageCode::FA);
    EXPECT_EQ(TextOf(*label).text, "Iran");
    EXPECT_EQ(TextOf(*label).font, "fa.ttf");
    EXPECT_EQ(TextOf(*label).fontSize, 41.0f);
    EXPECT_EQ(TextOf(*label).alignment, A::MiddleRight);
}

TEST_F(LocalizedTextTest, MissingKeysShowTheirNameAndAMissingDirectionMirrorsNothing) {
    LocalizedText* label = nullptr;
    // "back" is in the English table but not in the Persian one, so the switch meets a missing
    // key.
    Build([&](kl::Scene& s) { label = &Label(s, "back", A::MiddleLeft); });
    EXPECT_EQ(TextOf(*label).text, "Back");
    Switch(LanguageCode::FA);
    EXPECT_EQ(TextOf(*label).text, "MISSING LANG:back");

    // Without a direction key the lookup gives a placeholder that is neither "LTR" nor "RTL", so
    // the anchor set for Persian remains.
    Languages().SetTable(LanguageCode::DE, {{"back", "Zurück"}});  // no direction key
    Switch(LanguageCode::DE);
    EXPECT_EQ(TextOf(*label).alignment, A::MiddleRight) << "stays as Persian left it";
    EXPECT_EQ(TextOf(*label).font, "fa.ttf") << "no German font: the font stays";
}

TEST_F(LocalizedTextTest, AHiddenTextCatchesUpWhenShown) {
    LocalizedText* label = nullptr;
    Build([&](kl::Scene& s) {
        label = &Label(s, "play", A::LowerLeft);
        // Hidden before the callback ends, the label is never enabled in English and keeps its
        // initial text.
        label->GetObject().SetActive(false);
    });
    Switch(LanguageCode::FA);
    EXPECT_EQ(TextOf(*label).text, "written by code") << "not told while hidden";
    // Showing the object is enough to apply the current language; no further switch is needed.
    label->GetObject().SetActive(true);
    EXPECT_EQ(TextOf(*label).text, "Bazi");
    EXPECT_EQ(TextOf(*label).alignment, A::LowerRight);
}

TEST_F(LocalizedTextTest, ATextMeshWinsOverAUiTextAndNoWidgetIsLeftAlone) {
    kl::TextMesh* mesh = nullptr;
    kl::Text* ui = nullptr;
    LocalizedText* bare = nullptr;
    Build([&](kl::Scene& s) {
        kl::Object& both = s.CreateObject("Both");
        // The Text is added before the TextMesh, so the mesh is not chosen merely for being the
        // first widget on the object.
        ui = &both.AddComponent<kl::Text>("ui");
        mesh = &both.AddComponent<kl::TextMesh>("mesh");
        mesh->anchor = A::UpperLeft;
        both.AddComponent<LocalizedText>().textId = "play";
        // With no widget on its object the label has nothing to write to. It must get through the
        // build and the switch, with its widget pointer still null.
        bare = &s.CreateObject("Bare").AddComponent<LocalizedText>();
        bare->textId = "play";
    });
    Switch(LanguageCode::FA);
    EXPECT_EQ(mesh->text, "Bazi");
    EXPECT_EQ(mesh->font, "fa.ttf");
    // A mesh keeps its alignment in `anchor`, which is mirrored like the alignment of a Text.
    EXPECT_EQ(mesh->anchor, A::UpperRight);
    EXPECT_EQ(ui->text, "ui");
    EXPECT_EQ(bare->locaclizedText, nullptr);
}

}  // namespace
