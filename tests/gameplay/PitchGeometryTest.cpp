#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/Goal.h"
#include "gameplay/MatchFixture.h"
#include "gameplay/PitchGeometry.h"
#include "platform/physics/Collider2D.h"

namespace {

using Brivo::Kickline::Gameplay::Goal;
using Pitch = Brivo::Kickline::Gameplay::PitchGeometry;

class PitchGeometryTest : public MatchFixture {};

// Shots aim at the foot of the mouth; the goal the scene builds must count a ball only once it
// is past that line, on the side the goal number names, and below the bar.
TEST_F(PitchGeometryTest, EachGoalAreaLiesBehindItsGoalLineAndBelowTheBar) {
    StartMatch();
    const auto goals = game->Engine().ActiveScene()->FindComponents<Goal>();
    ASSERT_EQ(goals.size(), 2u);
    for (const Goal* goal : goals) {
        const float side = goal->m_GoalNumber == 0 ? -1.0f : 1.0f;
        const kl::Object& area = goal->GetObject();
        const auto* box = area.GetComponent<kl::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_GT(area.Position().x * side - 0.5f * box->size.x, Pitch::kGoalLine)
            << "goal " << goal->m_GoalNumber;
        EXPECT_LE(area.Position().y + 0.5f * box->size.y, Pitch::kCrossbar)
            << "goal " << goal->m_GoalNumber;
    }
}

}  // namespace
