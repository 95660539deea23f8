/*
 * Records a frame's clears, fills and copies as DrawOps and later plays them back onto an SDL
 * renderer. Screen bounds are worked out while recording, against the size in m_Screen, so a new
 * size has to be set before the frame's first drawing. Replay keeps the recorded order, since
 * later drawings paint over earlier ones, and uses the bounds to skip what a clip does not reach.
 * Textures are held as bare pointers: they must still exist at replay, not just when recorded.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/render/OpaqueTexture.h"

namespace kl {
namespace {

// SDL truncates a float box to whole pixels edge by edge, and a turned copy's edges are
// smoothed: a little slack on every side keeps the bounds a true cover.
constexpr int kSlack = 2;

// Exactly the same box (SDL_FRectEquals allows an epsilon).
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Rounds outwards, adds the slack, then clamps to the screen: x from 10.4 to 20.2 on a screen 100
// wide gives left 8 and right 23, so a width of 15. A box further outside than the slack ends with
// right <= left or bottom <= top and becomes the empty rectangle, which meets no clip.
SDL_Rect Cover(float x0, float y0, float x1, float y1, SDL_Point screen) {
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - kSlack);
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - kSlack);
    const int right = std::min(screen.x, static_cast<int>(std::ceil(x1)) + kSlack);
    const int bottom = std::min(screen.y, static_cast<int>(std::ceil(y1)) + kSlack);
    if (right <= left || bottom <= top) return {0, 0, 0, 0};
    return {left, top, right - left, bottom - top};
}

// Turns the four corners about the pivot and covers their extremes. With y growing downwards the
// turn is clockwise: at 90 degrees a corner 10 right of the pivot lands 10 below it. The extremes
// start at the pivot, so one lying outside the box only makes the cover larger.
SDL_Rect TurnedCover(const DrawOp& op, SDL_Point screen) {
    const SDL_FRect& b = op.box;
    if (op.angle == 0.0) return Cover(b.x, b.y, b.x + b.w, b.y + b.h, screen);
    const double radians = op.angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double px = b.x + op.centre.x;
    const double py = b.y + op.centre.y;
    double x0 = px;
    double y0 = py;
    double x1 = px;
    double y1 = py;
    for (const double cx : {static_cast<double>(b.x), static_cast<double>(b.x + b.w)})
        for (const double cy : {static_cast<double>(b.y), static_cast<double>(b.y + b.h)}) {
            const double dx = cx - px;
            const double dy = cy - py;
            const double x = px + dx * c - dy * s;
            const double y = py + dx * s + dy * c;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    return Cover(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                 static_cast<float>(y1), screen);
}

// Modulation and blend mode stay on the texture after a copy, so they are set again before the
// next one. A marked texture has to blend once its tint is translucent; an unmarked one keeps the
// blend mode it has.
void Modulate(SDL_Texture* texture, SDL_Color tint) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    if (IsMarkedOpaque(texture))
        SDL_SetTextureBlendMode(texture, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace

bool DrawOp::SameAs(const DrawOp& o) const {
    // The source counts only for partial copies. Textures compare by address, so new pixels behind
    // the same address go unnoticed here; FrameDamage takes its renewed list for that.
    return kind == o.kind && texture == o.texture && whole == o.whole &&
           (whole || SDL_RectEquals(&source, &o.source)) && SameRect(box, o.box) &&
           angle == o.angle && centre.x == o.centre.x && centre.y == o.centre.y && flip == o.flip &&
           SameColor(color, o.color) && nearest == o.nearest;
}

void DrawList::Add(DrawOp op) {
    m_Ops.push_back(op);
}

void DrawList::Clear(SDL_Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Clear;
    op.color = color;
    // A changed clear colour therefore damages the whole screen.
    op.bounds = {0, 0, m_Screen.x, m_Screen.y};
    Add(op);
}

void DrawList::Fill(const SDL_FRect& box, SDL_Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Fill;
    op.box = box;
    op.color = color;
    op.bounds = Cover(box.x, box.y, box.x + box.w, box.y + box.h, m_Screen);
    Add(op);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& box,
                    SDL_Color tint, double angle, SDL_FPoint centre, int flip, bool nearest) {
    DrawOp op;
    op.kind = DrawOp::Kind::Copy;
    op.texture = texture;
    op.whole = source == nullptr;
    if (source) op.source = *source;
    op.box = box;
    op.angle = angle;
    op.centre = centre;
    op.flip = flip;
    op.color = tint;
    op.nearest = nearest;
    op.bounds = TurnedCover(op, m_Screen);
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
        // An unturned copy is scaled in place, clipped part by part; turned ones are scaled
        // whole into a picture of their own first, then copied one to one.
        int w = op.source.w;
        int h = op.source.h;
        if (op.whole) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Compared in truncated pixels: a source 64 wide in a box 64.9 wide still counts as
        // unscaled, in one 65.0 wide it does not.
        op.exact = w == static_cast<int>(box.w) && h == static_cast<int>(box.h);
    }
    Add(op);
}

int DrawList::Replay(SDL_Renderer* renderer, const SDL_Rect* clip) const {
    int refused = 0;
    SDL_RenderSetClipRect(renderer, clip);
    for (const DrawOp& op : m_Ops) {
        if (clip && !SDL_HasIntersection(&op.bounds, clip)) continue;
        switch (op.kind) {
            case DrawOp::Kind::Clear:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, 255);
                if (clip)
                    SDL_RenderFillRect(renderer, clip);
                else
                    SDL_RenderClear(renderer);
                break;
            case DrawOp::Kind::Fill:
                // An opaque colour blended gives the colour itself: filled, it costs no blending.
                SDL_SetRenderDrawBlendMode(
                    renderer, op.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderFillRectF(renderer, &op.box);
                break;
            case DrawOp::Kind::Copy: {
                Modulate(op.texture, op.color);
                // Other drawings may use this texture with its own filtering, so its mode is
                // remembered here and put back after the copy.
                SDL_ScaleMode own = SDL_ScaleModeNearest;
                if (op.nearest) {
                    SDL_GetTextureScaleMode(op.texture, &own);
                    SDL_SetTextureScaleMode(op.texture, SDL_ScaleModeNearest);
                }
                const int copied =
                    op.angle == 0.0 && op.flip == SDL_FLIP_NONE
                        ? SDL_RenderCopyF(renderer, op.texture, op.whole ? nullptr : &op.source,
                                          &op.box)
                        : SDL_RenderCopyExF(renderer, op.texture, op.whole ? nullptr : &op.source,
                                            &op.box, op.angle, &op.centre,
                                            static_cast<SDL_RendererFlip>(op.flip));
                if (copied != 0) ++refused;
                // The command is queued: flushed here, so it scales the way it was asked to.
                if (op.nearest) {
                    SDL_RenderFlush(renderer);
                    SDL_SetTextureScaleMode(op.texture, own);
                }
                break;
            }
        }
    }
    // The clip is renderer state and would otherwise cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
    return refused;
}

}  // namespace kl
