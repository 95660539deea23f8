/*
 * Puts a single row into a small scene for each table entry, runs one frame and compares the tint
 * of its background image with the colour its highlight flag selects. The image starts grey, which
 * is in no palette here, so a row that leaves the tint alone can be told from one that writes it.
 */
#include "ui/RowData.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"

namespace {

using Brivo::Kickline::UI::RowData;

constexpr kl::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr kl::Color kNormal{0.1f, 0.1f, 0.2f, 1.0f};
constexpr kl::Color kGold{1.0f, 0.8f, 0.2f, 1.0f};

struct RowCase {
    const char* name;
    std::vector<kl::Color> colours;
    bool highlighted;
    kl::Color shown;
};

class RowBackground : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowBackground, TakesTheColourOfItsState) {
    const RowCase& c = GetParam();
    kl::Engine engine{kl::Services::ForTests()};
    RowData* row = nullptr;
    engine.Scenes().Register("T", [&](kl::Scene& s) {
        auto& o = s.CreateObject("Row");
        row = &o.AddComponent<RowData>();
        row->m_Background = &o.AddComponent<kl::Image>("", kGrey);
        row->m_BackgroundColors = c.colours;
    });
    engine.Scenes().LoadNow("T");
    // Changed after the load, so the frame below has to pick the new state up.
    row->m_Highlighted = c.highlighted;
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(row->m_Background->color, c.shown);
}

// In the last case the highlight needs entry 1 of a list that has only entry 0, so the grey must
// stay.
INSTANTIATE_TEST_SUITE_P(
    States, RowBackground,
    ::testing::Values(RowCase{"Normal", {kNormal, kGold}, false, kNormal},
                      RowCase{"Highlighted", {kNormal, kGold}, true, kGold},
                      RowCase{"TooFewColoursKeepsItsTint", {kNormal}, true, kGrey}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
