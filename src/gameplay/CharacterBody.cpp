#include "gameplay/CharacterBody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"

namespace Brivo::Kickline::Gameplay {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kStrideAmplitude = 40.0f;  // degrees at full running speed
constexpr float kArmSwing = 0.8f;          // of the stride, against the legs
constexpr float kStrideRateStill = 6.0f;   // radians per second of the run cycle
constexpr float kStrideRateFull = 16.0f;
constexpr float kRunLean = -8.0f;
constexpr float kRunBob = 0.35f;
constexpr float kEase = 25.0f;  // how fast limbs settle into a new pose, per second
constexpr float kFarShade = 0.8f;

// Sort orders from back to front.
enum Layer : int {
    kFarArm = 1,
    kFarSleeve,
    kFarLeg,
    kShorts,
    kTorso,
    kNearLeg,
    kHead,
    kNearArm,
    kNearSleeve
};

kl::Color Shade(kl::Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

kl::Object& Part(kl::Scene& scene, kl::Object& parent, const char* name, kl::Vec3 at,
                 const char* sprite, int order) {
    kl::Object& o = scene.CreateObject(name, &parent);
    o.SetLocalPosition(at);
    o.AddComponent<kl::SpriteRenderer>(sprite, order);
    return o;
}

/// Draws `part` as `sprite` in `colour`, the colour loaded into the picture, untinted.
void Paint(kl::Object* part, const char* sprite, kl::Color colour) {
    if (auto* r = part ? part->GetComponent<kl::SpriteRenderer>() : nullptr) {
        r->sprite = kl::SpriteManifest::TintedName(sprite, colour);
        r->color = kl::Color{};
    }
}

float Approach(float from, float to, float t) {
    return from + (to - from) * t;
}

/// Wind-up, strike, recovery of the kicking leg over the kick's progress p in [0, 1].
float KickAngle(float p) {
    constexpr float kBack = -45.0f;
    constexpr float kThrough = 95.0f;
    if (p < 0.3f) return kBack * (p / 0.3f);
    if (p < 0.6f) return kBack + (kThrough - kBack) * ((p - 0.3f) / 0.3f);
    return kThrough * (1.0f - (p - 0.6f) / 0.4f);
}

}  // namespace

CharacterBody& CharacterBody::Build(kl::Object& root, const Catalog::Kit& kit) {
    kl::Scene& scene = root.GetScene();
    auto& body = root.AddComponent<CharacterBody>();
    body.m_FarArm = &Part(scene, root, "FarArm", kShoulder, "arm", kFarArm);
    body.m_FarSleeve = &Part(scene, root, "FarSleeve", kShoulder, "sleeve", kFarSleeve);
    body.m_FarLeg = &Part(scene, root, "FarLeg", kHip, "leg", kFarLeg);
    body.m_Shorts = &Part(scene, root, "Shorts", kHip, "shorts", kShorts);
    body.m_Torso = &Part(scene, root, "Torso", kWaist, "torso", kTorso);
    body.m_NearLeg = &Part(scene, root, "NearLeg", kHip, "leg", kNearLeg);
    body.m_Head = &Part(scene, root, "Head", kNeck, "head", kHead);
    body.m_NearArm = &Part(scene, root, "NearArm", kShoulder, "arm", kNearArm);
    body.m_NearSleeve = &Part(scene, root, "NearSleeve", kShoulder, "sleeve", kNearSleeve);
    body.m_Animator = &root.AddComponent<kl::Animator>();
    body.Dress(kit);
    return body;
}

void CharacterBody::Dress(const Catalog::Kit& kit) {
    Paint(m_FarArm, "arm", Shade(kl::Color{}, kFarShade));
    Paint(m_FarSleeve, "sleeve", Shade(kit.shirt, kFarShade));
    Paint(m_FarLeg, "leg", Shade(kit.socks, kFarShade));
    Paint(m_Shorts, "shorts", kit.shorts);
    Paint(m_Torso, "torso", kit.shirt);
    Paint(m_NearLeg, "leg", kit.socks);
    Paint(m_NearSleeve, "sleeve", kit.shirt);
}

CharacterBody::Pose CharacterBody::TargetPose(const State& state, float phase, float kickProgress) {
    Pose p;
    const float blend = std::clamp(state.runBlend, 0.0f, 1.0f);
    if (state.inAir && !state.isFalling) {
        // Rising: knees tucked, arms thrown up.
        p = {55.0f, -30.0f, 140.0f, 115.0f, -5.0f, 0.0f};
    } else if (state.inAir) {
        // Falling: legs reach for the ground, arms out for balance.
        p = {20.0f, -12.0f, 75.0f, 55.0f, 0.0f, 0.0f};
    } else {
        const float swing = kStrideAmplitude * blend * std::sin(phase);
        p.nearLeg = 4.0f + swing;
        p.farLeg = -4.0f - swing;
        p.nearArm = -6.0f - kArmSwing * swing;
        p.farArm = 6.0f + kArmSwing * swing;
        p.lean = kRunLean * blend;
        p.bob = kRunBob * blend * std::fabs(std::sin(phase));
    }
    if (kickProgress >= 0.0f) {
        const float k = std::clamp(kickProgress, 0.0f, 1.0f);
        p.nearLeg = KickAngle(k);
        p.farLeg = -8.0f;
        // Arms counter the leg.
        p.nearArm = -0.5f * p.nearLeg;
        p.farArm = 0.6f * p.nearLeg;
        p.lean = 6.0f * std::sin(kPi * k);
    }
    return p;
}

void CharacterBody::OnCreated() {
    if (!m_Animator) m_Animator = GetObject().GetComponent<kl::Animator>();
    Apply();
}

void CharacterBody::LateUpdate() {
    const auto dt = static_cast<float>(Ctx().time().deltaTime);
    State state;
    if (m_Animator) {
        state.runBlend = m_Animator->GetFloat("RunBlend");
        state.inAir = m_Animator->GetBool("InAir");
        state.isFalling = m_Animator->GetBool("IsFalling");
        if (m_Animator->ConsumeTrigger("Shoot")) m_KickTime = 0.0f;
    }
    const float blend = std::clamp(state.runBlend, 0.0f, 1.0f);
    m_Phase =
        std::fmod(m_Phase + dt * (kStrideRateStill + (kStrideRateFull - kStrideRateStill) * blend),
                  2.0f * kPi);
    m_Idle = std::fmod(m_Idle + dt * 2.5f, 2.0f * kPi);

    float kick = -1.0f;
    if (m_KickTime >= 0.0f) {
        kick = m_KickTime / kKickSeconds;
        m_KickTime += dt;
        if (m_KickTime > kKickSeconds) m_KickTime = -1.0f;
    }
    Pose target = TargetPose(state, m_Phase, kick);
    if (!state.inAir && kick < 0.0f) target.nearArm += 3.0f * std::sin(m_Idle) * (1.0f - blend);

    // A kick is sharp; everything else eases in so poses do not snap.
    const float t = kick >= 0.0f ? 1.0f : std::min(1.0f, kEase * dt);
    m_Pose.nearLeg = Approach(m_Pose.nearLeg, target.nearLeg, t);
    m_Pose.farLeg = Approach(m_Pose.farLeg, target.farLeg, t);
    m_Pose.nearArm = Approach(m_Pose.nearArm, target.nearArm, t);
    m_Pose.farArm = Approach(m_Pose.farArm, target.farArm, t);
    m_Pose.lean = Approach(m_Pose.lean, target.lean, t);
    m_Pose.bob = Approach(m_Pose.bob, target.bob, t);
    Apply();
}

void CharacterBody::HoldPose(const Pose& pose) {
    m_Pose = pose;
    Apply();
}

void CharacterBody::Apply() {
    // Rotations are world angles that a negative scale does not mirror: a figure facing left
    // turns its limbs the other way. Positions are mirrored by the body's scale already.
    const float facing = GetObject().LossyScale().x < 0.0f ? -1.0f : 1.0f;
    const float lean = m_Pose.lean * kPi / 180.0f;
    const float c = std::cos(lean);
    const float s = std::sin(lean);
    // A joint of the upper body, turned about the waist by the lean and lifted by the bob.
    auto upper = [&](kl::Vec3 joint) {
        const kl::Vec3 o = joint - kWaist;
        return kWaist + kl::Vec3{o.x * c - o.y * s, o.x * s + o.y * c + m_Pose.bob, 0.0f};
    };
    auto pose = [facing](kl::Object* part, kl::Vec3 at, float degrees) {
        if (!part) return;
        part->SetLocalPosition(at);
        part->SetLocalRotation(facing * degrees);
    };
    pose(m_NearLeg, kHip, m_Pose.nearLeg);
    pose(m_FarLeg, kHip, m_Pose.farLeg);
    pose(m_Torso, upper(kWaist), m_Pose.lean);
    pose(m_Head, upper(kNeck), m_Pose.lean);
    pose(m_NearArm, upper(kShoulder), m_Pose.lean + m_Pose.nearArm);
    pose(m_NearSleeve, upper(kShoulder), m_Pose.lean + m_Pose.nearArm);
    pose(m_FarArm, upper(kShoulder), m_Pose.lean + m_Pose.farArm);
    pose(m_FarSleeve, upper(kShoulder), m_Pose.lean + m_Pose.farArm);
}

}  // namespace Brivo::Kickline::Gameplay
