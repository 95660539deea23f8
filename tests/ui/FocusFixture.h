#pragma once

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "ui/MatchSetupFixture.h"
#include "ui/UIControl.h"
#include "ui/kit/FocusRing.h"

/// The main-menu scene driven by keys and a controller as a player gives them: a key or a
/// button goes down for one frame and comes up in the next.
class FocusFixture : public MatchSetupFixture {
protected:
    void Tap(int key) {
        game->Engine().SetEventPump([key](kl::Input& in) { in.SetKey(key, true); });
        Frames(1);
        game->Engine().SetEventPump([key](kl::Input& in) { in.SetKey(key, false); });
        Frames(1);
        game->Engine().SetEventPump({});
    }
    void TapWithShift(int key) {
        game->Engine().SetEventPump([key](kl::Input& in) {
            in.SetKey(SDLK_LSHIFT, true);
            in.SetKey(key, true);
        });
        Frames(1);
        game->Engine().SetEventPump([key](kl::Input& in) {
            in.SetKey(key, false);
            in.SetKey(SDLK_LSHIFT, false);
        });
        Frames(1);
        game->Engine().SetEventPump({});
    }
    void Taps(int key, int times) {
        for (int i = 0; i < times; ++i)
            Tap(key);
    }
    void PadTap(kl::PadButton button, int slot = 0) {
        game->Engine().SetEventPump([=](kl::Input& in) {
            in.SetPadConnected(slot, true);
            in.SetPadButton(slot, button, true);
        });
        Frames(1);
        game->Engine().SetEventPump([=](kl::Input& in) { in.SetPadButton(slot, button, false); });
        Frames(1);
        game->Engine().SetEventPump({});
    }
    /// A click of the mouse somewhere nothing is.
    void ClickNowhere() {
        game->Engine().SetEventPump([](kl::Input& in) {
            in.SetMousePosition({-100.0f, -100.0f});
            in.SetMouseButton(true);
        });
        Frames(1);
        game->Engine().SetEventPump([](kl::Input& in) { in.SetMouseButton(false); });
        Frames(1);
        game->Engine().SetEventPump({});
    }

    /// What the ring is drawn around now, "" while it is hidden.
    std::string Ringed() {
        auto* ring = Screens().m_FocusRing.Get(*game->Engine().ActiveScene());
        kl::Object* around = ring ? ring->Around() : nullptr;
        return around ? around->Name() : std::string();
    }
    /// The ring's object at every Tab from where the focus shows first, once round.
    std::vector<std::string> TabRound(int stops) {
        std::vector<std::string> seen;
        Tap(SDLK_TAB);  // shows the focus where it starts
        for (int i = 0; i < stops; ++i) {
            seen.push_back(Ringed());
            Tap(SDLK_TAB);
        }
        return seen;
    }
};
