#pragma once

#include <SDL.h>

#include <vector>

namespace kl {

/// One drawing of a frame in SDL's terms (top-left pixels, clockwise turns), as the Painter
/// records it. Two frames' lists side by side tell which pixels changed (FrameDamage).
struct DrawOp {
    enum class Kind : Uint8 { Clear, Fill, Copy };
    Kind kind = Kind::Clear;
    SDL_Texture* texture = nullptr;
    bool whole = true;  // all of the texture, else `source`
    SDL_Rect source{};
    SDL_FRect box{};
    double angle = 0.0;   // degrees, clockwise on screen
    SDL_FPoint centre{};  // of the turn, from the box's top-left
    int flip = SDL_FLIP_NONE;
    SDL_Color color{};     // the fill, or the texture's colour and alpha modulation
    bool nearest = false;  // scaled by picking pixels, whatever the texture's own filtering

    /// Worked out when recorded, from the fields above.
    SDL_Rect bounds{};  // the screen pixels it may touch; empty when none
    /// Drawn clipped, the pixels inside the clip are those of drawing it whole. Scaled copies
    /// are not: SDL scales the clipped part on its own and its sampling moves.
    bool exact = true;

    /// Same drawing (texture, geometry, colours); the worked-out fields follow from these.
    bool SameAs(const DrawOp& o) const;
};

/// The drawings of one frame in order, and their replay onto an SDL renderer.
class DrawList {
public:
    explicit DrawList(SDL_Point screen = {0, 0}) : m_Screen(screen) {}

    void Reset(SDL_Point screen) {
        m_Screen = screen;
        m_Ops.clear();
    }
    SDL_Point Screen() const { return m_Screen; }
    const std::vector<DrawOp>& Ops() const { return m_Ops; }

    void Clear(SDL_Color color);
    void Fill(const SDL_FRect& box, SDL_Color color);
    /// `source` null for all of the texture.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& box, SDL_Color tint,
              double angle = 0.0, SDL_FPoint centre = {}, int flip = SDL_FLIP_NONE,
              bool nearest = false);

    /// Draws every drawing; with `clip`, only those that reach it, inside it, and the clear
    /// fills just the clip (SDL's clear ignores clipping). Returns how many copies SDL refused
    /// (SDL_GetError says why): a texture destroyed before its frame was replayed, say.
    int Replay(SDL_Renderer* renderer, const SDL_Rect* clip = nullptr) const;

private:
    void Add(DrawOp op);

    SDL_Point m_Screen;
    std::vector<DrawOp> m_Ops;
};

}  // namespace kl
