#pragma once

#include "catalog/Kit.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {
class Animator;
class Object;
}  // namespace kl

namespace Brivo::Kickline::Gameplay {

/// The procedurally animated figure of a character: a big head on a small kit-coloured body
/// (about 14 units tall, feet at y = 0, facing +x). Every LateUpdate it reads the animator's
/// parameters ("RunBlend", "InAir", "IsFalling", the "Shoot" trigger) and poses the limbs.
class CharacterBody : public kl::Component {
public:
    /// Posing only changes the picture: skipped where nothing is shown.
    static constexpr bool kDisplayOnly = true;
    /// Joints in the figure's own space; the part sprites pivot on them.
    static constexpr kl::Vec3 kHip{0.0f, 3.7f, 0.0f};
    static constexpr kl::Vec3 kWaist{0.0f, 4.2f, 0.0f};
    static constexpr kl::Vec3 kShoulder{0.05f, 7.7f, 0.0f};
    static constexpr kl::Vec3 kNeck{0.25f, 7.9f, 0.0f};
    static constexpr float kKickSeconds = 0.3f;

    /// Limb angles in degrees, counter-clockwise for a figure facing +x: a positive leg or arm
    /// angle swings the foot or hand forward.
    struct Pose {
        float nearLeg = 0.0f;
        float farLeg = 0.0f;
        float nearArm = 0.0f;
        float farArm = 0.0f;
        float lean = 0.0f;  // upper body about the waist; negative leans forward
        float bob = 0.0f;   // upper body lift
    };

    /// What the animator says, once per frame.
    struct State {
        float runBlend = 0.0f;
        bool inAir = false;
        bool isFalling = false;
    };

    // The parts are all direct children of the body (a flat tree is cheaper for the engine to
    // walk every frame); torso, head, arms and sleeves lean and bob together as the upper body.
    kl::Animator* m_Animator = nullptr;
    kl::Object* m_Head = nullptr;
    kl::Object* m_Torso = nullptr;
    kl::Object* m_Shorts = nullptr;
    kl::Object* m_NearLeg = nullptr;
    kl::Object* m_FarLeg = nullptr;
    kl::Object* m_NearArm = nullptr;
    kl::Object* m_FarArm = nullptr;
    kl::Object* m_NearSleeve = nullptr;
    kl::Object* m_FarSleeve = nullptr;

    /// Builds the parts under `root` ("head", "torso", "shorts", "leg", "arm", "sleeve"
    /// sprites) dressed in `kit`, its animator and this component.
    static CharacterBody& Build(kl::Object& root, const Catalog::Kit& kit);

    /// Puts the figure in `kit`: each kit part draws its sprite recoloured once when loaded
    /// (kl::SpriteManifest::TintedName), shirt on torso and sleeves, shorts, socks on the legs,
    /// the far limbs a shade darker; so a dressed figure costs no more to draw than a plain one.
    void Dress(const Catalog::Kit& kit);

    /// The pose the body aims for in `state` at run-cycle phase `phase` (radians);
    /// `kickProgress` in [0, 1] while a kick swings, below 0 otherwise.
    static Pose TargetPose(const State& state, float phase, float kickProgress);

    const Pose& CurrentPose() const { return m_Pose; }
    /// Puts the limbs in `pose` now (a replay); with the clock stopped the figure keeps it.
    void HoldPose(const Pose& pose);
    bool IsKicking() const { return m_KickTime >= 0.0f; }

    void OnCreated() override;
    void LateUpdate() override;

private:
    void Apply();

    Pose m_Pose;
    float m_Phase = 0.0f;
    float m_Idle = 0.0f;
    float m_KickTime = -1.0f;
};

}  // namespace Brivo::Kickline::Gameplay
