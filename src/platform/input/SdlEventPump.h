#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Vec.h"

namespace kl {

class Input;

/// Feeds SDL's events into the engine's Input once per frame: keys by SDL keycode (repeats
/// ignored), the mouse (position in screen pixels with the origin at the bottom-left; the
/// primary button), fingers in the order they arrive (SDL's normalised coordinates turned into
/// the same pixels), and tells the app about quitting and resizes. Losing focus lets go of
/// everything held. Mouse events SDL makes up from touches are dropped: the touch itself counts.
/// Game controllers are opened as they are plugged in and take the first free pad slot (the
/// first pad slot 0, the second slot 1); their buttons and left stick go into the same Input.
class SdlEventPump {
public:
    struct Hooks {
        /// SDL_QUIT or the window's close button.
        std::function<void()> quit;
        /// The window's new size in window points (SdlRenderer::Resize takes it).
        std::function<void(int width, int height)> resized;
        /// The drawn screen's size in pixels; mouse and touch positions are converted to it.
        std::function<Vec2()> screenSize;
        /// Pixels per window point (mouse coordinates are points); 1 when absent.
        std::function<Vec2()> pixelsPerPoint;
    };

    explicit SdlEventPump(Hooks hooks);
    /// With `startPads` false the controllers wait for StartPads (finding them takes a few
    /// milliseconds a window's first picture need not wait for).
    SdlEventPump(Hooks hooks, bool startPads);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    /// Starts SDL's controller part once; pads plugged in before arrive as "added" events.
    void StartPads();
    /// A short rumble on every open controller that has one.
    void RumblePads(float strength, int milliseconds);

    /// Reads the system's events once and handles every pending SDL event; how many there were.
    /// (SDL_PollEvent would ask the display server again for each one and once more at the
    /// end: a round trip to X on every frame for nothing.)
    int Poll(Input& input);
    /// Handles one event.
    void Handle(const SDL_Event& event, Input& input);

private:
    Vec2 Screen() const;
    Vec2 MouseToScreen(int x, int y) const;
    Vec2 FingerToScreen(float x, float y) const;
    static SDL_Keycode KeyOf(SDL_Keycode key);

    void OpenPad(int deviceIndex, Input& input);
    void ClosePad(SDL_JoystickID id, Input& input);
    int SlotOf(SDL_JoystickID id) const;

    struct PadCloser {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };
    struct OpenedPad {
        SDL_JoystickID id;
        int slot;
        std::unique_ptr<SDL_GameController, PadCloser> pad;
    };

    Hooks m_Hooks;
    std::vector<OpenedPad> m_Pads;
    bool m_PadsStarted = false;
    bool m_PadsReady = false;
};

}  // namespace kl
