/*
 * Folds the state of a match into one 64-bit number by feeding its values, in a fixed order,
 * through a running hash. Each value passes through Add, so leaving one out, adding one or
 * swapping two gives different hashes, and recordings made before such a change no longer match.
 * Numbers are taken bit for bit, without rounding.
 */
#include "replay/MatchStateHash.h"

#include <bit>
#include <cstdio>

#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody2D.h"

namespace Brivo::Kickline::Replay {
namespace {

const kl::Rigidbody2D* BodyOf(const kl::Component* c) {
    return c ? c->GetObject().GetComponent<kl::Rigidbody2D>() : nullptr;
}

}  // namespace

// Takes the value as eight bytes, lowest first, by shifting, so the machine's byte order has no
// effect. A flag or a float also fills all eight, with zeros above it.
void MatchStateHash::Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        m_Hash ^= (v >> (8 * i)) & 0xffu;
        m_Hash *= 1099511628211ull;
    }
}

// Hashes the bit pattern, so 0.0 and -0.0 differ although they compare equal.
void MatchStateHash::AddFloat(float v) {
    Add(std::bit_cast<std::uint32_t>(v));
}

std::uint64_t MatchStateHash::Of(const Gameplay::GameControl& control) {
    MatchStateHash h;
    h.Add(static_cast<std::uint64_t>(control.m_GameState));
    h.Add(static_cast<std::uint64_t>(control.m_Phase));
    h.Add(control.Pause ? 1 : 0);
    h.AddFloat(control.MatchTime);
    h.AddFloat(control.GoldenGoalTime);
    for (const auto goals : control.m_PlayersScore)
        h.Add(static_cast<std::uint64_t>(goals));
    for (std::size_t side = 0; side < 2; ++side) {
        const auto& kicks = control.m_Shootout.Kicks(side);
        // The count goes in ahead of the kicks to keep the sides apart: one goal by side 0 alone
        // adds 1, 1, 0, and by side 1 alone 0, 1, 1.
        h.Add(kicks.size());
        for (const bool scored : kicks)
            h.Add(scored ? 1 : 0);
    }
    auto addBody = [&h](const kl::Component* c) {
        // A missing object still adds a zero, so its absence shows in the hash. One without a
        // rigid body adds its position only.
        if (!c) return h.Add(0);
        const kl::Vec3 at = c->GetObject().Position();
        h.AddFloat(at.x);
        h.AddFloat(at.y);
        if (const auto* body = BodyOf(c)) {
            h.AddFloat(body->Velocity().x);
            h.AddFloat(body->Velocity().y);
        }
    };
    addBody(Gameplay::Ball::m_Main.Get());
    for (const Gameplay::Player* p : control.m_Players) {
        addBody(p);
        if (!p) continue;
        for (const auto shots : p->ShotsByType)
            h.Add(static_cast<std::uint64_t>(shots));
        h.Add(p->m_IsShooting ? 1 : 0);
    }
    return h.m_Hash;
}

std::string MatchStateHash::Hex(std::uint64_t hash) {
    // Room for "0x", sixteen digits and the closing null.
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace Brivo::Kickline::Replay
