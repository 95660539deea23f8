/*
 * Fills the template library with the balls, the character bodies and two particle effects. Each
 * template pairs a name with a function that equips the root object it is given. A ball's function
 * finds its effects in the library by name when it runs, so those names tie the ball to the
 * effects registered here. Bodies come from the catalogue's players and are added under names the
 * library does not hold yet.
 */
#include "scenes/Templates.h"

#include <string>

#include "catalog/Content.h"
#include "catalog/Kit.h"
#include "gameplay/Ball.h"
#include "gameplay/CharacterBody.h"
#include "gameplay/Shadow.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "scenes/PhysicsTuning.h"

namespace Brivo::Kickline::Scenes {
namespace {

kl::Template BallTemplate(const std::string& name, const std::string& sprite,
                          const kl::TemplateLibrary& library) {
    // The sprite name is copied because the function outlives this call and its arguments. The
    // library is held by reference, so the lookups below see what it contains when a ball is
    // built, not when the template is made.
    return {name, [sprite, &library](kl::Object& root) {
                kl::Scene& scene = root.GetScene();
                root.SetTag("Ball");
                auto& body = root.AddComponent<kl::Rigidbody2D>();
                body.mass = PhysicsTuning::kBallMass;
                body.gravityScale = PhysicsTuning::kBallGravityScale;
                body.linearDamping = PhysicsTuning::kBallLinearDamping;
                body.continuous = false;
                auto& circle = root.AddComponent<kl::CircleCollider2D>(PhysicsTuning::kBallRadius);
                circle.restitution = PhysicsTuning::kBallRestitution;
                circle.friction = PhysicsTuning::kBallFriction;
                // The sort orders work as a set: shadow -10, trail 9, ball 10, marker 30. Changing
                // one can alter how the parts overlap.
                root.AddComponent<kl::SpriteRenderer>(sprite, 10);

                kl::Object& trail = scene.CreateObject("Trail", &root);
                trail.AddComponent<kl::TrailRenderer>().sortOrder = 9;

                kl::Object& marker = scene.CreateObject("InRangeMarker", &root);
                marker.SetLocalPosition({0.0f, Gameplay::Ball::kMarkerHeight, 0.0f});
                marker.AddComponent<kl::SpriteRenderer>("marker", 30);
                // Starts hidden; the ball component receives a pointer to it below.
                marker.SetActive(false);

                // Stays on the ground line under the ball once the ball starts.
                kl::Object& shadow = scene.CreateObject("Shadow", &root);
                shadow.AddComponent<kl::SpriteRenderer>("shadow", -10);
                shadow.AddComponent<Gameplay::Shadow>();

                auto& ball = root.AddComponent<Gameplay::Ball>();
                ball.m_BallInRangInd = &marker;
                // Both names must match the ones HitEffect() and GoalEffect() give their
                // templates, letter for letter.
                ball.m_Particle_Hit_1 = library.Find("HitEffect");
                ball.m_Particle_Goal_1 = library.Find("GoalEffect");
            }};
}

/// A character's figure in its team's first kit; a match character dresses it in the kit its
/// side plays in (Player::Start).
kl::Template BodyTemplate(const std::string& name, const Catalog::Team& team) {
    // Worked out once, at registration, and captured by value, so the function keeps no reference
    // to the team.
    const Catalog::Kit kit = Catalog::Kit::Of(team, 0);
    return {name, [kit](kl::Object& root) { Gameplay::CharacterBody::Build(root, kit); }};
}

kl::Template HitEffect() {
    return {"HitEffect", [](kl::Object& root) {
                auto& p = root.AddComponent<kl::ParticleSystem>();
                p.sprite = "hit_spark";
                p.burstCount = 8;
                p.lifetime = 0.35f;
                // With no gravity the sparks do not fall during their 0.35 seconds.
                p.gravity = 0.0f;
            }};
}

kl::Template GoalEffect() {
    return {"GoalEffect", [](kl::Object& root) {
                auto& p = root.AddComponent<kl::ParticleSystem>();
                p.sprite = "goal_confetti";
                p.burstCount = 40;
                p.lifetime = 1.8f;
                p.speedMin = 20.0f;
                p.speedMax = 60.0f;
                p.spreadDegrees = 120.0f;
                p.colors = {{1.0f, 0.85f, 0.2f, 1.0f},
                            {0.2f, 0.8f, 1.0f, 1.0f},
                            {1.0f, 0.3f, 0.4f, 1.0f},
                            {0.4f, 1.0f, 0.4f, 1.0f}};
            }};
}

}  // namespace

void RegisterTemplates(kl::TemplateLibrary& library, const Catalog::Content& content) {
    library.Add(HitEffect());
    library.Add(GoalEffect());
    library.Add(BallTemplate("BallClassic", "ball_classic", library));
    library.Add(BallTemplate("BallGold", "ball_gold", library));
    // The first player to name a body decides its kit: if teams 3 and 7 both use one name, team
    // 3's kit is built in and team 7's entry is skipped. Empty names are passed over, as are names
    // already taken by the effects and balls above.
    for (const auto& team : content.m_Teams)
        for (const auto& player : team.Players)
            if (!player.m_BodyPrefab.name.empty() && !library.Find(player.m_BodyPrefab.name))
                library.Add(BodyTemplate(player.m_BodyPrefab.name, team));
}

}  // namespace Brivo::Kickline::Scenes
