/*
 * Checks how a character's body is dressed and posed. The fixture starts a match, puts a body made
 * from one team's template into the running scene and keeps pointers to its body and animator. The
 * dressing tests read sprite names off the child parts, while the movement tests set animator
 * parameters, step the match and then read the current pose. A changed parameter shows in the pose
 * only after at least one frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog/Content.h"
#include "gameplay/PlayFixture.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using Brivo::Kickline::Gameplay::CharacterBody;

/// A body copied from a team's template into a running match, its animator driven by hand.
class CharacterBodyTest : public PlayFixture {
protected:
    // A failed ASSERT here leaves SetUp at once and GoogleTest then skips the test body, so the
    // tests use both pointers without checking them.
    void SetUp() override {
        StartPlay(7, -1, -1);
        const kl::Template* t = game->Data().templates->Find("Body_br");
        ASSERT_NE(t, nullptr);
        kl::Object& o = game->Engine().ActiveScene()->Instantiate(*t, {0.0f, 40.0f, 0.0f});
        body = o.GetComponent<CharacterBody>();
        ASSERT_NE(body, nullptr);
        anim = o.GetComponent<kl::Animator>();
        ASSERT_NE(anim, nullptr);
    }
    /// The widest near-leg swing either way over `seconds`.
    float Swing(double seconds) {
        float widest = 0.0f;
        // The cast drops a partial last step. The pose is read after every frame because a peak
        // between two reads would be missed, and each call moves the match on by that time.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            Frames(1);
            widest = std::max(widest, std::fabs(body->CurrentPose().nearLeg));
        }
        return widest;
    }

    // Both pointers belong to the object in the active scene, not to the fixture, and stay null
    // until SetUp has found the components.
    CharacterBody* body = nullptr;
    kl::Animator* anim = nullptr;
};

TEST_F(CharacterBodyTest, PartsAreKitColouredSpritesAroundAFourteenUnitFigure) {
    const auto& team = game->Content().m_Teams[24];
    // Ties the team at this index to the template the fixture copied, so the kit colours expected
    // below belong to the body under test.
    ASSERT_EQ(team.Players[0].m_BodyPrefab.name, "Body_br");
    const kl::Object& root = body->GetObject();
    // Gives null both for a missing part and for a part without a renderer. The loop of ASSERTs
    // must therefore run before any result is dereferenced.
    auto sprite = [&](const char* path) {
        const kl::Object* o = root.Find(path);
        return o ? o->GetComponent<kl::SpriteRenderer>() : nullptr;
    };
    for (const char* path : {"Head", "Torso", "Shorts", "NearLeg", "FarLeg", "NearArm", "FarArm",
                             "NearSleeve", "FarSleeve"})
        ASSERT_NE(sprite(path), nullptr) << path;
    EXPECT_EQ(sprite("Head")->sprite, "head");
    EXPECT_EQ(sprite("NearArm")->sprite, "arm");
    // Brazil's first kit: yellow shirt, blue shorts, white socks, loaded into the pictures.
    EXPECT_EQ(sprite("Torso")->sprite, "torso#fedd00");
    EXPECT_EQ(sprite("NearSleeve")->sprite, "sleeve#fedd00");
    EXPECT_EQ(sprite("Shorts")->sprite, "shorts#002776");
    EXPECT_EQ(sprite("NearLeg")->sprite, "leg#ffffff");
    // Darker here means four fifths of each channel: 255 * 0.8 = 204, which is cc in hex.
    EXPECT_EQ(sprite("FarLeg")->sprite, "leg#cccccc") << "the far leg a shade darker";
    for (const char* path : {"Head", "Torso", "Shorts", "NearLeg", "FarLeg", "NearArm", "FarArm",
                             "NearSleeve", "FarSleeve"})
        EXPECT_EQ(sprite(path)->color, kl::Color{}) << path << ": drawn untinted";
    // The neck sits at half the head's height: the figure is about 14 units tall.
    const float neck = root.Find("Head")->Position().y - root.Position().y;
    EXPECT_NEAR(neck, CharacterBody::kNeck.y, 1e-4);
    EXPECT_LT(sprite("FarLeg")->sortOrder, sprite("Torso")->sortOrder);
    EXPECT_GT(sprite("NearLeg")->sortOrder, sprite("Shorts")->sortOrder);
    EXPECT_GT(sprite("Head")->sortOrder, sprite("Torso")->sortOrder);
}

TEST_F(CharacterBodyTest, EveryTeamHasABodyInItsFirstKit) {
    for (const auto& team : game->Content().m_Teams) {
        const kl::Template* t = game->Data().templates->Find(team.Players[0].m_BodyPrefab.name);
        ASSERT_NE(t, nullptr) << team.Name;
        kl::Object& o = game->Engine().ActiveScene()->Instantiate(*t, {});
        const kl::Object* torso = o.Find("Torso");
        const kl::Object* shorts = o.Find("Shorts");
        ASSERT_NE(torso, nullptr) << team.Name;
        ASSERT_NE(shorts, nullptr) << team.Name;
        EXPECT_EQ(torso->GetComponent<kl::SpriteRenderer>()->sprite,
                  kl::SpriteManifest::TintedName("torso", team.KitColor[0]))
            << team.Name;
        EXPECT_EQ(shorts->GetComponent<kl::SpriteRenderer>()->sprite,
                  kl::SpriteManifest::TintedName("shorts", team.KitShorts.at(0)))
            << team.Name;
        // Removes this team's body before the next one is made, so they do not pile up in the
        // scene.
        o.Destroy();
    }
}

// Each kit colour on its own parts: a shirt on the legs or socks on the shorts would show
// another team's kit.
TEST_F(CharacterBodyTest, DressPutsEachKitColourOnItsPartsTheFarOnesAShadeDarker) {
    // One pure channel per garment, so a mix-up shows directly in the hex suffix. Full channels
    // also make the darker far parts easy to read: ff becomes cc.
    const kl::Color shirt{1.0f, 0.0f, 0.0f, 1.0f};
    const kl::Color shorts{0.0f, 1.0f, 0.0f, 1.0f};
    const kl::Color socks{0.0f, 0.0f, 1.0f, 1.0f};
    body->Dress({shirt, shorts, socks});
    const struct {
        const char* part;
        const char* sprite;
    } cases[] = {{"Torso", "torso#ff0000"},
                 {"NearSleeve", "sleeve#ff0000"},
                 {"FarSleeve", "sleeve#cc0000"},
                 {"Shorts", "shorts#00ff00"},
                 {"NearLeg", "leg#0000ff"},
                 {"FarLeg", "leg#0000cc"},
                 {"FarArm", "arm#cccccc"},
                 {"NearArm", "arm"},
                 {"Head", "head"}};
    for (const auto& c : cases) {
        const kl::Object* o = body->GetObject().Find(c.part);
        ASSERT_NE(o, nullptr) << c.part;
        EXPECT_EQ(o->GetComponent<kl::SpriteRenderer>()->sprite, c.sprite) << c.part;
    }
}

TEST_F(CharacterBodyTest, RunCycleGrowsWithRunBlend) {
    anim->SetFloat("RunBlend", 0.0f);
    const float standing = Swing(1.0);
    anim->SetFloat("RunBlend", 1.0f);
    const float running = Swing(1.0);
    anim->SetFloat("RunBlend", 0.5f);
    const float jogging = Swing(1.0);
    // The margins keep the three gaits clearly apart: with 4 standing and 40 running, jogging must
    // lie between 14 and 30.
    EXPECT_LT(standing, 6.0f);
    EXPECT_GT(running, 35.0f);
    EXPECT_GT(jogging, standing + 10.0f);
    EXPECT_LT(jogging, running - 10.0f);
}

TEST_F(CharacterBodyTest, JumpTucksTheLegsAndFallingReachesForTheGround) {
    anim->SetBool("InAir", true);
    anim->SetBool("IsFalling", false);
    Frames(20);
    // Plain auto copies the pose, so the values survive the next frames and can be compared with
    // the falling ones.
    const auto rising = body->CurrentPose();
    EXPECT_GT(rising.nearLeg, 40.0f);
    EXPECT_GT(rising.nearArm, 90.0f);
    anim->SetBool("IsFalling", true);
    Frames(20);
    const auto falling = body->CurrentPose();
    EXPECT_LT(falling.nearLeg, rising.nearLeg - 20.0f);
    // IsFalling stays true on purpose of the check: clearing InAir alone has to bring the legs
    // back to standing.
    anim->SetBool("InAir", false);
    Frames(20);
    EXPECT_LT(std::fabs(body->CurrentPose().nearLeg), 6.0f) << "standing again";
}

TEST_F(CharacterBodyTest, ShootTriggerSwingsTheLegThroughOnceOverAThirdOfASecond) {
    anim->SetTrigger("Shoot");
    Frames(1);
    EXPECT_FALSE(anim->IsTriggerSet("Shoot")) << "the body consumes the trigger";
    EXPECT_TRUE(body->IsKicking());
    float back = 0.0f;
    float through = 0.0f;
    // Starts at one because the frame that consumed the trigger already belongs to the kick. The
    // limit of 60 ends the loop if the kick never does.
    int kickFrames = 1;
    while (body->IsKicking() && kickFrames < 60) {
        Frames(1);
        ++kickFrames;
        back = std::min(back, body->CurrentPose().nearLeg);
        through = std::max(through, body->CurrentPose().nearLeg);
    }
    // The count includes the frame in which the kick ends, hence the slack: for a kick of 20
    // steps, counts from 18 to 22 pass.
    EXPECT_NEAR(kickFrames * kStep, CharacterBody::kKickSeconds, 2.5 * kStep);
    EXPECT_LT(back, -30.0f) << "winds up behind";
    EXPECT_GT(through, 80.0f) << "swings through in front";
    Frames(20);
    EXPECT_LT(std::fabs(body->CurrentPose().nearLeg), 6.0f);
}

TEST_F(CharacterBodyTest, FacingLeftTurnsTheLimbsTheOtherWay) {
    anim->SetTrigger("Shoot");
    Frames(12);
    const float right = body->m_NearLeg->LocalRotation();
    // Without a clear swing the sign check would prove nothing, as zero equals minus zero.
    ASSERT_GT(std::fabs(right), 10.0f);
    EXPECT_FLOAT_EQ(right, body->CurrentPose().nearLeg);
    body->GetObject().SetLocalScale({-1.0f, 1.0f, 1.0f});
    anim->SetTrigger("Shoot");
    Frames(12);
    // Rotation and pose are read in the same frame, so the comparison holds at whatever point of
    // the swing the second kick is. The pose keeps its sign and only the limb's rotation flips: 80
    // in the pose is -80 on the leg.
    EXPECT_FLOAT_EQ(body->m_NearLeg->LocalRotation(), -body->CurrentPose().nearLeg);
}

}  // namespace
