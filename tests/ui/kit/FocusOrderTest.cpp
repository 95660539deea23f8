#include "ui/kit/FocusOrder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Brivo::Kickline::UI::FocusOrder;
using kl::MenuAction;

/// A box by its centre and size (origin bottom-left, as screen rects are).
kl::Rect Box(float cx, float cy, float w, float h) {
    return {cx - w / 2.0f, cy - h / 2.0f, w, h};
}

// A main menu in miniature: a top bar of small buttons, a wide button below it on the right,
// three tall cards, a bottom bar.
const std::vector<kl::Rect> kMenu = {
    Box(700, 400, 60, 60),    // 0 top bar, right
    Box(100, 400, 60, 60),    // 1 top bar, left
    Box(200, 405, 60, 50),    // 2 top bar, a little off level
    Box(650, 320, 200, 60),   // 3 the wide one under the right of the top bar
    Box(200, 150, 180, 300),  // 4 cards
    Box(400, 150, 180, 300),  // 5
    Box(600, 150, 180, 300),  // 6
    Box(150, -80, 60, 60),    // 7 bottom bar
    Box(310, -80, 60, 60),    // 8
};

struct ReadingCase {
    const char* name;
    std::vector<kl::Rect> rects;
    bool rightToLeft;
    std::vector<std::size_t> order;
};

class Reading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(Reading, GoesRowByRowFromTheTop) {
    const ReadingCase& c = GetParam();
    EXPECT_EQ(FocusOrder::Reading(c.rects, c.rightToLeft), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Reading,
    ::testing::Values(ReadingCase{"Menu", kMenu, false, {1, 2, 0, 3, 4, 5, 6, 7, 8}},
                      ReadingCase{"MenuRightToLeft", kMenu, true, {0, 2, 1, 3, 6, 5, 4, 8, 7}},
                      // A tall control joins the row of a small one level with its middle.
                      ReadingCase{
                          "TallBesideSmall",
                          {Box(300, 100, 80, 40), Box(100, 60, 80, 300), Box(500, 40, 80, 40)},
                          false,
                          {1, 0, 2}},
                      ReadingCase{"OneColumn",
                                  {Box(0, -50, 10, 10), Box(0, 50, 10, 10), Box(0, 0, 10, 10)},
                                  true,
                                  {1, 2, 0}},
                      ReadingCase{"Nothing", {}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A button, one far off in line with it on the left, and a nearer one a little below that line.
const std::vector<kl::Rect> kInLine = {Box(0, 0, 100, 100), Box(-300, 0, 100, 100),
                                       Box(-120, -90, 60, 40)};

// A wide button and two small ones below it, both in line and as far down, the second nearer
// its middle.
const std::vector<kl::Rect> kUnder = {Box(0, 0, 200, 100), Box(-60, -200, 40, 40),
                                      Box(40, -200, 40, 40)};

// A button at the right end under a wide row whose middle lies far to its left.
const std::vector<kl::Rect> kUnderAWideRow = {Box(300, -100, 100, 50), Box(0, 20, 700, 40)};

struct TowardCase {
    const char* name;
    const std::vector<kl::Rect>* rects;
    std::size_t from;
    MenuAction direction;
    std::optional<std::size_t> to;
};

class Toward : public ::testing::TestWithParam<TowardCase> {};

TEST_P(Toward, PicksTheNearestThatWay) {
    const TowardCase& c = GetParam();
    EXPECT_EQ(FocusOrder::Toward(*c.rects, c.from, c.direction), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Toward,
    ::testing::Values(
        TowardCase{"AlongTheRow", &kMenu, 4, MenuAction::Right, 5},
        TowardCase{"InLineBeatsNearerOffToTheSide", &kInLine, 0, MenuAction::Left, 1},
        TowardCase{"DownToTheBarBeneath", &kMenu, 4, MenuAction::Down, 7},
        TowardCase{"OfTwoAsNearTheOneUnderTheMiddle", &kUnder, 0, MenuAction::Down, 2},
        TowardCase{"UpFromACardToTheButtonAboveIt", &kMenu, 6, MenuAction::Up, 3},
        // Nothing above the middle card's width: the nearest of those off to the side.
        TowardCase{"OffToTheSideWhenNothingIsInLine", &kMenu, 5, MenuAction::Up, 3},
        TowardCase{"ANeighbourInTheRowIsNotAbove", &kMenu, 1, MenuAction::Up, std::nullopt},
        TowardCase{"NothingFurtherRight", &kMenu, 0, MenuAction::Right, std::nullopt},
        // The top bar's right button lies a little to the right but far above.
        TowardCase{"FarOffToTheSideIsNotThatWay", &kMenu, 6, MenuAction::Right, std::nullopt},
        TowardCase{"InLineHoweverFarItsMiddle", &kUnderAWideRow, 0, MenuAction::Up, 1},
        TowardCase{"NotADirection", &kMenu, 4, MenuAction::Next, std::nullopt},
        TowardCase{"NoSuchControl", &kMenu, 42, MenuAction::Down, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
