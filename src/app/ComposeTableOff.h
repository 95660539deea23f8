#pragma once

namespace Brivo::Kickline::App {

/// While it lives, X's input method reads no compose table. The game reads keys and never
/// typed text, yet SDL's X11 video start opens the input method, which reads the locale's
/// whole compose table (about 14 ms, a tenth of the start). Made before any other thread
/// starts and dropped once the window is open, so programs the game opens later (a browser)
/// keep their own; a player's own XCOMPOSEFILE is left alone.
class ComposeTableOff {
public:
    ComposeTableOff();
    ~ComposeTableOff();
    ComposeTableOff(const ComposeTableOff&) = delete;
    ComposeTableOff& operator=(const ComposeTableOff&) = delete;

    bool Active() const { return m_Set; }

private:
    bool m_Set = false;
};

}  // namespace Brivo::Kickline::App
