/*
 * Checks that a LocalizedAsset replaces the picture of its target with the one registered for the
 * current language under the same bare name. One test body runs for three picture kinds through a
 * table of functions that create the component and read its picture back. A second suite covers
 * targets that cannot be localized, which are reported in the log both when the scene is built and
 * after a switch.
 */
#include "presentation/LocalizedAsset.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "presentation/LocalizationFixture.h"

namespace {

using Brivo::Kickline::UI::LocalizedAsset;
using kl::LanguageCode;

/// A picture-carrying kind: how to make one showing `picture` and read what it shows.
struct TargetKind {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::function<kl::Component&(kl::Object&, const std::string&)> make;
    // The cast inside is unchecked, so pass only a component that came from `make` of the same
    // row.
    std::function<std::string(kl::Component&)> shown;
};

// To cover another picture kind, add a row here; the test body needs no change.
const TargetKind kKinds[] = {
    {"RawImage",
     [](kl::Object& o, const std::string& p) -> kl::Component& {
         return o.AddComponent<kl::RawImage>(p);
     },
     [](kl::Component& c) { return static_cast<kl::RawImage&>(c).texture; }},
    {"Image",
     [](kl::Object& o, const std::string& p) -> kl::Component& {
         return o.AddComponent<kl::Image>(p);
     },
     [](kl::Component& c) { return static_cast<kl::Image&>(c).sprite; }},
    {"SpriteRenderer",
     [](kl::Object& o, const std::string& p) -> kl::Component& {
         return o.AddComponent<kl::SpriteRenderer>(p);
     },
     [](kl::Component& c) { return static_cast<kl::SpriteRenderer&>(c).sprite; }},
};

// LocalizationFixture is already a gtest Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class LocalizedAssetTest : public LocalizationFixture,
                           public ::testing::WithParamInterface<TargetKind> {
protected:
    LocalizedAssetTest() {
        // The key is the bare name "logo", without folder or extension.
        Languages().SetAsset(LanguageCode::EN, "logo", "Languages/Assets/EN/logo.png");
        Languages().SetAsset(LanguageCode::FA, "logo", "Languages/Assets/FA/logo.png");
    }
};

TEST_P(LocalizedAssetTest, ShowsTheLanguagesPictureOfTheSameNameFromCreationOn) {
    kl::Component* target = nullptr;
    kl::Component* unnamed = nullptr;
    kl::Component* empty = nullptr;
    Build([&](kl::Scene& s) {
        kl::Object& o = s.CreateObject("Logo");
        // Folder and extension must be dropped to find the asset: "sprites/logo.png" is looked up
        // as "logo".
        target = &GetParam().make(o, "sprites/logo.png");
        o.AddComponent<LocalizedAsset>(target);
        kl::Object& other = s.CreateObject("Other");
        // Neither language has an asset called "trophy", so this picture must outlast both
        // switches.
        unnamed = &GetParam().make(other, "trophy");
        other.AddComponent<LocalizedAsset>(unnamed);
        kl::Object& none = s.CreateObject("None");
        empty = &GetParam().make(none, "");
        none.AddComponent<LocalizedAsset>(empty);
    });
    EXPECT_EQ(GetParam().shown(*target), "Languages/Assets/EN/logo.png") << "when created";
    Switch(LanguageCode::FA);
    EXPECT_EQ(GetParam().shown(*target), "Languages/Assets/FA/logo.png");
    // The target now shows the Persian path, so the way back works only if the name "logo" can
    // still be found from it or was remembered.
    Switch(LanguageCode::EN);
    EXPECT_EQ(GetParam().shown(*target), "Languages/Assets/EN/logo.png") << "keeps its name";
    EXPECT_EQ(GetParam().shown(*unnamed), "trophy") << "no per-language picture: unchanged";
    EXPECT_EQ(GetParam().shown(*empty), "") << "no picture: unchanged";
}

// The generator names each run after its kind, so a failure reads "RawImage" instead of an index.
INSTANTIATE_TEST_SUITE_P(Kinds, LocalizedAssetTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

/// A kind derived from a picture kind is not taken for it.
class FancyImage : public kl::RawImage {};

// Not parameterised, because these cases do not vary by picture kind.
class LocalizedAssetErrors : public LocalizationFixture {};

TEST_F(LocalizedAssetErrors, NullTargetsAndOtherKindsAreReported) {
    kl::RawImage* fancy = nullptr;
    Build([&](kl::Scene& s) {
        // Added without a target, so the component holds null and must report it instead of using
        // it.
        s.CreateObject("Nothing").AddComponent<LocalizedAsset>();
        kl::Object& text = s.CreateObject("Text");
        text.AddComponent<LocalizedAsset>(&text.AddComponent<kl::Text>("x"));
        kl::Object& derived = s.CreateObject("Derived");
        fancy = &derived.AddComponent<FancyImage>();
        // Set to a name that gets a Persian picture below, so an unchanged texture proves that the
        // kind was refused and not that the picture was lacking.
        fancy->texture = "logo";
        derived.AddComponent<LocalizedAsset>(fancy);
    });
    Languages().SetAsset(LanguageCode::FA, "logo", "fa/logo.png");
    kl::Log& log = engine.Ctx().log();
    EXPECT_TRUE(log.Contains("error: LocalizedAsset target is null"));
    EXPECT_TRUE(log.Contains("error: Could not localize this object type: kl::Text"));
    // Drops the messages from the scene build, so the checks below see only what the switch logs.
    log.Clear();
    Switch(LanguageCode::FA);
    EXPECT_TRUE(log.Contains("error: LocalizedAsset target is null")) << "again after a switch";
    EXPECT_EQ(fancy->texture, "logo");
    // The name of a type in an unnamed namespace can carry extra text, so both fragments are
    // looked for in one line instead of comparing an exact message.
    bool derivedReported = false;
    for (const auto& line : log.Lines())
        derivedReported |=
            line.find("Could not localize this object type: ") != std::string::npos &&
            line.find("FancyImage") != std::string::npos;
    EXPECT_TRUE(derivedReported);
}

}  // namespace
