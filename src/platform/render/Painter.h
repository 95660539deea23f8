#pragma once

#include <SDL.h>

#include "platform/core/Rect.h"
#include "platform/core/Vec.h"
#include "platform/render/DrawList.h"

namespace kl {

class SpritePlacement;
class TextureCache;

/// The drawing calls of a frame's passes, written into a DrawList (the renderer replays it,
/// all of it or only where it changed). Boxes are screen pixels with the origin at the
/// bottom-left (the engine's convention) and are turned into SDL's top-left boxes here, in one
/// place.
class Painter {
public:
    /// With `scaler`, whole pictures are first scaled to their size on screen once
    /// (TextureCache::Scaled). `list` is emptied and set to the screen's size.
    Painter(DrawList& list, Vec2 screen, TextureCache* scaler = nullptr);

    Vec2 Screen() const { return m_Screen; }

    /// The clear waits for the first drawing: when that is an opaque picture covering the
    /// whole screen (the stadium backdrop) it is left out.
    void Clear(Color color) const;
    /// Ends the frame's drawing: a clear nothing has drawn over yet happens now.
    void Finish() const { ClearUnlessCovered(false); }
    void Fill(const Rect& box, Color color) const;
    /// `source` in the picture's pixels (top-left origin), null for all of it.
    void Draw(SDL_Texture* texture, const SDL_Rect* source, const Rect& box, Color tint,
              bool flipX = false, bool flipY = false) const;
    void Draw(SDL_Texture* texture, const SDL_Rect* source, const SpritePlacement& place,
              Color tint) const;
    /// A top-left box (immediate-mode) as the engine's bottom-left one.
    Rect FromTopLeft(const Rect& box) const {
        return {box.x, m_Screen.y - box.y - box.height, box.width, box.height};
    }

    static Uint8 ToByte(float channel);
    /// The pixels of a `width` × `height` picture that `uv` (fractions, origin bottom-left)
    /// covers, clamped to the picture, in SDL's top-left terms.
    static SDL_Rect UvToSource(const Rect& uv, int width, int height);
    static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

private:
    SDL_FRect ToSdl(const Rect& box) const {
        return {box.x, m_Screen.y - box.y - box.height, box.width, box.height};
    }
    static SDL_Color ToColor(Color c) {
        return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    }
    /// Whole pixels of `box`, and its copy already scaled to them; null when there is none.
    /// With `part`, only that part of the picture, stretched to the box; with `tint`, a small
    /// picture's copy may take the tint in (TextureCache::Scaled). With `keepSize`, the copy's
    /// size is the box's rounded, wherever it stands: a sprite moving by fractions of a pixel
    /// keeps one copy (and one set of turned copies) instead of one per rounding of its edges.
    SDL_Texture* PreScaled(SDL_Texture* texture, const SDL_FRect& box, bool flipX, bool flipY,
                           SDL_FRect& whole, const SDL_Rect* part = nullptr,
                           SDL_Color* tint = nullptr, bool keepSize = false) const;
    /// An opaque, unfaded `texture` over all of the screen: the clear under it is pointless.
    bool CoversScreen(SDL_Texture* texture, const SDL_FRect& box, Color tint) const;
    /// For a picture drawn whole into `box` that reaches past the screen: the part of it that
    /// shows and where. SDL would scale all of it through a picture the size of `box` first.
    bool OnScreenPart(SDL_Texture* texture, const SDL_FRect& box, SDL_Rect& part,
                      SDL_FRect& onScreen) const;
    /// Clears now unless `covering` (an opaque copy over all of the screen) makes it pointless.
    void ClearUnlessCovered(bool covering) const;

    DrawList& m_List;
    Vec2 m_Screen;
    TextureCache* m_Scaler;
    mutable bool m_ClearPending = false;
    mutable Color m_ClearColor;
};

}  // namespace kl
