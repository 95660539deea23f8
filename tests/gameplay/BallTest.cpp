/*
 * Tests what accompanies the ball during play: the marker shown when a character is near, the
 * effect made when it hits a character, and the shadow on the ground. The tests set up a position
 * through the helpers of PlayFixture, let some frames or seconds pass and then look at the scene.
 * Hits are counted by a template that SetUp puts in place of the ball's own effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gameplay/PlayFixture.h"
#include "gameplay/Shadow.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace {

using Brivo::Kickline::Gameplay::Shadow;

/// Neither character steered; the ball's hit effect replaced by one that counts.
class BallTest : public PlayFixture {
protected:
    // StartPlay comes first, since the ball whose effect is replaced belongs to the started game.
    void SetUp() override {
        StartPlay(7, -1, -1);
        BallOf().m_Particle_Hit_1 = &counting;
    }
    // Taking the body out of the simulation keeps the character where it is put, so the distance
    // under test does not drift.
    void Freeze(Player& p, kl::Vec3 at) {
        BodyOf(p).SetSimulated(false);
        p.GetObject().SetPosition(at);
    }
    // Looks only at objects without a parent, so a shadow is not counted until it has detached
    // from its owner.
    int RootsNamed(const std::string& name) {
        int n = 0;
        for (auto* o : game->Engine().ActiveScene()->Roots())
            n += o->Name() == name ? 1 : 0;
        return n;
    }
    // Searches by owner and not through the owner's children, because a detached shadow is no
    // longer among them. Gives null when there is none.
    Shadow* ShadowOf(const kl::Object& owner) {
        for (auto* s : game->Engine().ActiveScene()->FindComponents<Shadow>())
            if (s->m_Owner == &owner) return s;
        return nullptr;
    }

    // Starts at zero for each test, as GoogleTest builds a new fixture object every time.
    int hits = 0;
    // The callback captures `this`, and the ball holds a plain pointer to this member, so both
    // depend on the fixture staying alive.
    kl::Template counting{"CountedHit", [this](kl::Object&) { ++hits; }};
};

// Only side 1 is placed by the case; the test keeps side 2 at x = 40.
struct MarkerCase {
    const char* name;
    kl::Vec3 ball;
    kl::Vec3 side1;
    bool shown;
};

class BallMarker : public BallTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(BallMarker, ShowsWithinFifteenOfEitherCharacterInThreeDimensions) {
    const auto& c = GetParam();
    Freeze(Side(0), c.side1);
    Freeze(Side(1), {40.0f, 0.0f, 0.0f});
    HoldBallAt(c.ball);
    Frames(1);
    EXPECT_EQ(BallOf().m_BallInRangInd->ActiveSelf(), c.shown);
}

// The limit is inclusive: -25 to -40 is exactly 15 and shows, -24.99 is 15.01 away and does not.
// The diagonal case is 9 across and 12 up, again exactly 15. In the depth case x alone gives 10,
// but with 12 in z the distance is about 15.6, so the marker must hide.
INSTANTIATE_TEST_SUITE_P(
    Distances, BallMarker,
    ::testing::Values(MarkerCase{"ExactlyFifteenFromSide1", {-25, 0, 0}, {-40, 0, 0}, true},
                      MarkerCase{"FifteenAndABitFromBoth", {-24.99f, 0, 0}, {-40, 0, 0}, false},
                      MarkerCase{"ExactlyFifteenFromSide2", {25, 0, 0}, {-40, 0, 0}, true},
                      MarkerCase{"DiagonalWithinReach", {-31, 12, 0}, {-40, 0, 0}, true},
                      MarkerCase{"DepthCounts", {-30, 0, 0}, {-40, 0, 12}, false},
                      MarkerCase{"FarFromBoth", {0, 30, 0}, {-40, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class MarkerUpright : public BallTest, public ::testing::WithParamInterface<float> {};

TEST_P(MarkerUpright, StaysAboveTheBallWhateverItsRoll) {
    const kl::Vec3 at{-30.0f, 8.0f, 0.0f};
    // Six across and eight up make a distance of 10, inside the limit of 15.
    Freeze(Side(0), {-36.0f, 0.0f, 0.0f});  // in reach: the marker shows
    HoldBallAt(at);
    BallOf().GetObject().SetLocalRotation(GetParam());
    Frames(1);
    const kl::Object& marker = *BallOf().m_BallInRangInd;
    ASSERT_TRUE(marker.ActiveSelf());
    EXPECT_NEAR(marker.Position().x, at.x, 1e-4);
    EXPECT_NEAR(marker.Position().y, at.y + 5.0f, 1e-4);
    // The remainder brings whole turns back to about 0, so an angle just below 360 counts as
    // upright too.
    EXPECT_NEAR(std::remainder(marker.Rotation(), 360.0f), 0.0f, 1e-3);
}

// Includes a negative angle and one of more than two full turns.
INSTANTIATE_TEST_SUITE_P(Rolls, MarkerUpright,
                         ::testing::Values(0.0f, 45.0f, 90.0f, 180.0f, 270.0f, -135.0f, 1000.0f));

TEST_F(BallTest, MarkerStaysUprightOnARollingBall) {
    Freeze(Side(0), {-36.0f, 0.0f, 0.0f});
    HoldBallAt({-30.0f, 2.6f, 0.0f});
    BallBody().SetSimulated(true);
    BallBody().SetAngularVelocity(720.0f);
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        const kl::Object& marker = *BallOf().m_BallInRangInd;
        const kl::Vec3 ball = BallOf().GetObject().Position();
        EXPECT_NEAR(marker.Position().x, ball.x, 1e-3) << frame;
        EXPECT_NEAR(marker.Position().y, ball.y + 5.0f, 1e-3) << frame;
        EXPECT_NEAR(std::remainder(marker.Rotation(), 360.0f), 0.0f, 1e-3) << frame;
    }
    // Guards the test itself: on a ball that never turned, the checks above would prove nothing
    // about rolling.
    EXPECT_GT(std::fabs(BallOf().GetObject().Rotation()), 10.0f) << "the ball did roll";
}

TEST_F(BallTest, BallRestingAgainstACharacterMakesOneHitEffect) {
    Seconds(0.5);
    const kl::Vec3 p = Side(0).GetObject().Position();
    // Starts just clear of the character and drifts towards it, so the contact begins during the
    // three seconds and then lasts. An effect made on each frame of contact would push the count
    // far above 1.
    HoldBallAt({p.x + 6.0f, 2.6f, 0.0f});
    BallBody().SetSimulated(true);
    BallBody().SetVelocity({-3.0f, 0.0f});  // too slow to bounce off
    Seconds(3.0);
    EXPECT_LT(BallOf().GetObject().Position().x - p.x, 5.2f) << "still leaning on it";
    EXPECT_EQ(hits, 1);
}

TEST_F(BallTest, EveryNewTouchMakesOneHitEffect) {
    Seconds(0.5);
    const kl::Vec3 p = Side(0).GetObject().Position();
    for (int touch = 1; touch <= 3; ++touch) {
        // Putting the ball back 12 away ends the previous contact, so the next arrival is a new
        // touch. The count is never reset, hence the comparison with `touch`.
        HoldBallAt({p.x + 12.0f, 5.0f, 0.0f});
        BallBody().SetSimulated(true);
        BallBody().SetVelocity({-60.0f, 0.0f});
        Seconds(0.4);
        EXPECT_EQ(hits, touch);
    }
}

TEST_F(BallTest, BouncesOnTheGroundAndTheBarMakeNoEffect) {
    PlaceStill(Side(1), {-20.0f, 0.0f, 0.0f});
    Seconds(2.0);  // the opening drop bounces on the ground
    HoldBallAt({55.0f, 34.0f, 0.0f});
    BallBody().SetSimulated(true);
    BallBody().SetVelocity({15.0f, -30.0f});  // down onto the top of the right crossbar
    // Starts above the ball's height of 34, so the first frame already replaces it.
    float lowest = 100.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        lowest = std::min(lowest, BallOf().GetObject().Position().y);
    }
    // Without this the test could pass with the ball missing the bar, and zero hits would say
    // nothing about bouncing on it.
    EXPECT_GT(lowest, 22.0f) << "the ball came off the bar";
    EXPECT_EQ(hits, 0);
}

TEST_F(BallTest, ShadowStaysOnTheGroundUnderTheBallWhateverItsHeight) {
    HoldBallAt({12.0f, 40.0f, 3.0f});
    Frames(2);
    Shadow* shadow = ShadowOf(BallOf().GetObject());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetObject().Parent(), nullptr) << "detached at start";
    EXPECT_EQ(shadow->GetObject().Position(), (kl::Vec3{12.0f, 0.0f, 3.0f}));
    // The ball is tripled in size to show that the shadow does not inherit its scale: it must
    // still measure 1 after the move.
    BallOf().GetObject().SetLocalScale({3.0f, 3.0f, 1.0f});
    HoldBallAt({-7.5f, 12.0f, 3.0f});
    Frames(1);
    EXPECT_EQ(shadow->GetObject().Position(), (kl::Vec3{-7.5f, 0.0f, 3.0f}));
    EXPECT_EQ(shadow->GetObject().LossyScale(), (kl::Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(BallTest, ShadowGoesWhenItsOwnerIsDestroyed) {
    Frames(1);
    kl::Scene& scene = *game->Engine().ActiveScene();
    kl::Object& owner = scene.CreateObject("Effect");
    owner.SetPosition({5.0f, 9.0f, 0.0f});
    kl::Object& shadowObject = scene.CreateObject("Shadow", &owner);
    shadowObject.AddComponent<Shadow>();
    // Taken before the next frame, while the new shadow is still a child of its owner and so not
    // among the roots.
    const int shadows = RootsNamed("Shadow");  // the match's own, already detached
    Frames(1);
    EXPECT_EQ(RootsNamed("Shadow"), shadows + 1);
    // The shadow is a root by now, so it does not go merely as a child of the owner. The check
    // counts by name because the references to both objects must not be used after this.
    owner.Destroy();
    Frames(2);
    EXPECT_EQ(RootsNamed("Shadow"), shadows);
}

}  // namespace
