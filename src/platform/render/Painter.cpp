#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/OpaqueTexture.h"

#include "platform/render/SpritePlacement.h"
#include "platform/render/TextureCache.h"

namespace kl {

Uint8 Painter::ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Rect Painter::UvToSource(const Rect& uv, int width, int height) {
    const float u0 = std::clamp(uv.x, 0.0f, 1.0f);
    const float u1 = std::clamp(uv.x + uv.width, 0.0f, 1.0f);
    const float v0 = std::clamp(uv.y, 0.0f, 1.0f);
    const float v1 = std::clamp(uv.y + uv.height, 0.0f, 1.0f);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const int x0 = static_cast<int>(std::lround(u0 * w));
    const int x1 = static_cast<int>(std::lround(u1 * w));
    const int y0 = static_cast<int>(std::lround((1.0f - v1) * h));
    const int y1 = static_cast<int>(std::lround((1.0f - v0) * h));
    return {x0, y0, x1 - x0, y1 - y0};
}

void Painter::Clear(Color c) const {
    m_ClearPending = true;
    m_ClearColor = c;
}

void Painter::ClearUnlessCovered(bool covering) const {
    if (!m_ClearPending) return;
    m_ClearPending = false;
    if (covering) return;
    const Color c = m_ClearColor;
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_Renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderClear(m_Renderer);
}

void Painter::Fill(const Rect& box, Color c) const {
    ClearUnlessCovered(false);
    const Uint8 alpha = ToByte(c.a);
    if (alpha == 0 || box.width <= 0.0f || box.height <= 0.0f) return;
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_Renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), alpha);
    const SDL_FRect r = ToSdl(box);
    SDL_RenderFillRectF(m_Renderer, &r);
}

bool Painter::Tint(SDL_Texture* texture, Color tint) const {
    const Uint8 alpha = ToByte(tint.a);
    if (!texture || alpha == 0) return false;
    SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    if (IsMarkedOpaque(texture))
        SDL_SetTextureBlendMode(texture, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return true;
}

void Painter::Draw(SDL_Texture* texture, const SDL_Rect* source, const Rect& box, Color tint,
                   bool flipX, bool flipY) const {
    ClearUnlessCovered(false);
    if (box.width <= 0.0f || box.height <= 0.0f || !Tint(texture, tint)) return;
    const SDL_FRect dst = ToSdl(box);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0)
        SDL_RenderCopyF(m_Renderer, texture, source, &dst);
    else
        SDL_RenderCopyExF(m_Renderer, texture, source, &dst, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

void Painter::Draw(SDL_Texture* texture, const SDL_Rect* source, const SpritePlacement& p,
                   Color tint) const {
    const Rect box = p.Box();
    if (box.width <= 0.0f || box.height <= 0.0f || !texture || ToByte(tint.a) == 0) {
        ClearUnlessCovered(false);
        return;
    }
    SDL_FRect dst = ToSdl(box);
    // Off the screen altogether (the turned box's bounds): nothing to copy.
    const Rect bounds = p.Bounds();
    if (bounds.x >= m_Screen.x || bounds.y >= m_Screen.y || bounds.x + bounds.width <= 0.0f ||
        bounds.y + bounds.height <= 0.0f) {
        ClearUnlessCovered(false);
        return;
    }
    if (m_Scaler && source == nullptr) {
        // Whole pixels: the pre-scaled copy lands one to one.
        const float x0 = std::round(dst.x);
        const float y0 = std::round(dst.y);
        const float w = std::round(dst.x + dst.w) - x0;
        const float h = std::round(dst.y + dst.h) - y0;
        if (SDL_Texture* scaled = m_Scaler->Scaled(texture, static_cast<int>(w),
                                                   static_cast<int>(h), p.flipX, p.flipY)) {
            const SDL_Rect whole{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(w),
                                 static_cast<int>(h)};
            const bool covering = p.angle == 0.0f && ToByte(tint.a) == 255 &&
                                  IsMarkedOpaque(scaled) && whole.x <= 0 && whole.y <= 0 &&
                                  whole.x + whole.w >= static_cast<int>(m_Screen.x) &&
                                  whole.y + whole.h >= static_cast<int>(m_Screen.y);
            ClearUnlessCovered(covering);
            Tint(scaled, tint);
            if (p.angle == 0.0f) {
                SDL_RenderCopy(m_Renderer, scaled, nullptr, &whole);
            } else {
                const SDL_Point centre{
                    static_cast<int>(std::lround(p.pivotFraction.x * w)),
                    static_cast<int>(std::lround((1.0f - p.pivotFraction.y) * h))};
                SDL_RenderCopyEx(m_Renderer, scaled, nullptr, &whole, -static_cast<double>(p.angle),
                                 &centre, SDL_FLIP_NONE);
            }
            return;
        }
    }
    ClearUnlessCovered(false);
    if (!Tint(texture, tint)) return;
    // SDL turns clockwise about a point of the top-left box; the world turns counter-clockwise.
    const SDL_FPoint centre{p.pivotFraction.x * box.width, (1.0f - p.pivotFraction.y) * box.height};
    const int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0 && p.angle == 0.0f) {
        SDL_RenderCopyF(m_Renderer, texture, source, &dst);  // the software renderer's fast path
        return;
    }
    SDL_RenderCopyExF(m_Renderer, texture, source, &dst, -static_cast<double>(p.angle), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

}  // namespace kl
