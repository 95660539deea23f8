#include "ui/kit/Condition.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Brivo::Kickline::UI::Condition;

struct Spelling {
    const char* text;
    std::optional<std::string> state;  // nullopt: not a condition
    bool negated = false;
};

class ConditionSpelling : public ::testing::TestWithParam<Spelling> {};

// A condition is a state's name or its opposite; anything more is refused, so a layout cannot
// hold a rule that would be read as something else.
TEST_P(ConditionSpelling, IsANameOrItsOpposite) {
    const auto& c = GetParam();
    const auto parsed = Condition::Parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.state.has_value()) << "'" << c.text << "'";
    if (!parsed) return;
    EXPECT_EQ(parsed->state, *c.state);
    EXPECT_EQ(parsed->negated, c.negated);
    EXPECT_EQ(parsed->Holds(true), !c.negated);
    EXPECT_EQ(parsed->Holds(false), c.negated);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConditionSpelling,
    ::testing::Values(Spelling{"dailyMatch", "dailyMatch"},
                      Spelling{"!firstBall", "firstBall", true},
                      Spelling{"two_players2", "two_players2"}, Spelling{"", std::nullopt},
                      Spelling{"!", std::nullopt}, Spelling{"!!firstBall", std::nullopt},
                      Spelling{"! firstBall", std::nullopt}, Spelling{" dailyMatch", std::nullopt},
                      Spelling{"a && b", std::nullopt}, Spelling{"a||b", std::nullopt},
                      Spelling{"2players", std::nullopt}));

}  // namespace
