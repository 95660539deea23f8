#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody2D.h"

/// Small steps the match controller takes on the match's objects, around goals and penalties.
namespace Brivo::Kickline::Gameplay::MatchBodies {

inline void SetShown(kl::Object* screen, bool shown) {
    if (screen) screen->SetActive(shown);
}

inline kl::Rigidbody2D* BodyOf(kl::Component* c) {
    return c ? c->GetObject().GetComponent<kl::Rigidbody2D>() : nullptr;
}

/// Out of the simulation, standing still.
inline void Freeze(kl::Rigidbody2D* body) {
    if (!body) return;
    body->SetSimulated(false);
    body->SetVelocity({0.0f, 0.0f});
}

}  // namespace Brivo::Kickline::Gameplay::MatchBodies
