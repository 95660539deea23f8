#include <gtest/gtest.h>

#include <string>

#include "ui/PauseMenuUI.h"

namespace {

using Brivo::Kickline::UI::PauseMenuUI;

// The pause screen shows the share of the match played as minutes and seconds of 90.
TEST(PauseClock, ShowsThePlayedShareOnANinetyMinuteScale) {
    const struct {
        float time;   // seconds left
        float limit;  // seconds in all
        const char* shown;
    } cases[] = {
        {40.0f, 40.0f, "00 : 00"},      // kick-off
        {20.0f, 40.0f, "45 : 00"},      // half way
        {4975.0f, 5400.0f, "07 : 05"},  // 425 of 5400 seconds played
        {0.0f, 40.0f, "90 : 00"},       // full time
        {30.0f, 0.0f, "00 : 00"},       // no limit: nothing played
    };
    for (const auto& c : cases)
        EXPECT_EQ(PauseMenuUI::ClockText(c.time, c.limit), c.shown) << c.time << " of " << c.limit;
}

}  // namespace
