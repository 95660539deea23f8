#pragma once

#include <functional>
#include <vector>

#include "gameplay/CharacterBody.h"
#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "gameplay/MatchFixture.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerPhysics.h"
#include "platform/animation/Animator.h"
#include "platform/device/TestDevice.h"
#include "platform/input/Input.h"

/// A real match scene with input: changes queued here reach the engine's input at the start of
/// the next frame, as the event pump delivers them.
class PlayFixture : public MatchFixture {
protected:
    using Player = Brivo::Kickline::Gameplay::Player;
    using Joystick = Brivo::Kickline::UI::Joystick;
    using JoystickButton = Brivo::Kickline::UI::JoystickButton;

    void StartPlay(unsigned seed = 7, int side1Control = 1, int side2Control = -1) {
        StartMatch(seed, side1Control, side2Control);
        game->Engine().SetEventPump([this](kl::Input& in) {
            auto due = std::move(queued);
            queued.clear();
            for (auto& action : due)
                action(in);
        });
    }
    void Queue(std::function<void(kl::Input&)> action) { queued.push_back(std::move(action)); }
    void KeyDown(int key) {
        Queue([key](kl::Input& in) { in.SetKey(key, true); });
    }
    void KeyUp(int key) {
        Queue([key](kl::Input& in) { in.SetKey(key, false); });
    }

    Player& Side(int index) { return *Control().m_Players[static_cast<std::size_t>(index)]; }
    kl::Rigidbody2D& BodyOf(Player& p) { return *p.GetObject().GetComponent<kl::Rigidbody2D>(); }
    kl::TestDevice& Device() { return static_cast<kl::TestDevice&>(game->Engine().Ctx().device()); }
    Joystick& Pad() { return *game->Engine().ActiveScene()->FindComponent<Joystick>(); }

    /// Puts the ball at `at`, at rest, out of the way of the physics until released.
    void HoldBallAt(kl::Vec3 at) {
        BallBody().SetSimulated(false);
        BallBody().SetVelocity({0.0f, 0.0f});
        BallOf().GetObject().SetPosition(at);
    }
    void PlaceStill(Player& p, kl::Vec3 at) {
        BodyOf(p).SetVelocity({0.0f, 0.0f});
        p.GetObject().SetPosition(at);
    }

    /// Lays the pad's five buttons out as 100-pixel squares along the bottom of the screen
    /// (left, right, then A, B, C from x = 1000) and tests pointers against those squares.
    void FakePadLayout() {
        Joystick& pad = Pad();
        const std::vector<JoystickButton*> order{pad.Button_Left, pad.Button_Right, pad.ButtonA,
                                                 pad.ButtonB, pad.ButtonC};
        auto hits = [order](kl::Scene&, kl::Vec2 p) {
            std::vector<kl::Object*> out;
            for (std::size_t i = 0; i < order.size(); ++i) {
                const kl::Vec2 c = Centre(i);
                if (p.x >= c.x - 50.0f && p.x < c.x + 50.0f && p.y >= c.y - 50.0f &&
                    p.y < c.y + 50.0f)
                    out.push_back(&order[i]->GetObject());
            }
            return out;
        };
        for (auto* b : order)
            b->m_HitTest = hits;
        padOrder = order;
    }
    /// The centre of a button of the fake layout, by the order above.
    static kl::Vec2 Centre(std::size_t index) {
        const float x = index < 2 ? 50.0f + 100.0f * static_cast<float>(index)
                                  : 1050.0f + 100.0f * static_cast<float>(index - 2);
        return {x, 50.0f};
    }
    kl::Vec2 CentreOf(const JoystickButton* b) const {
        for (std::size_t i = 0; i < padOrder.size(); ++i)
            if (padOrder[i] == b) return Centre(i);
        return {-1000.0f, -1000.0f};
    }
    void MouseAt(kl::Vec2 p, bool down) {
        Queue([p, down](kl::Input& in) {
            in.SetMousePosition(p);
            in.SetMouseButton(down);
        });
    }

    std::vector<std::function<void(kl::Input&)>> queued;
    std::vector<JoystickButton*> padOrder;
};
