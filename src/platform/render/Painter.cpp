#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/OpaqueTexture.h"

#include "platform/render/SpritePlacement.h"
#include "platform/render/TextureCache.h"

namespace kl {
namespace {

// On-screen pixels from which a picture changing size is scaled the quick way.
constexpr float kQuickScaleArea = 256.0f * 256.0f;

}  // namespace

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

Painter::Painter(DrawList& list, Vec2 screen, TextureCache* scaler)
    : m_List(list), m_Screen(screen), m_Scaler(scaler) {
    m_List.Reset({static_cast<int>(screen.x), static_cast<int>(screen.y)});
}

bool Painter::OnScreenPart(SDL_Texture* texture, const SDL_FRect& box, SDL_Rect& part,
                           SDL_FRect& onScreen) const {
    if (box.x >= 0.0f && box.y >= 0.0f && box.x + box.w <= m_Screen.x &&
        box.y + box.h <= m_Screen.y)
        return false;
    int tw = 0;
    int th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0)
        return false;
    const float x0 = std::max(box.x, 0.0f);
    const float y0 = std::max(box.y, 0.0f);
    const float x1 = std::min(box.x + box.w, m_Screen.x);
    const float y1 = std::min(box.y + box.h, m_Screen.y);
    if (x1 <= x0 || y1 <= y0) return false;
    // The picture's pixels under the visible part, widened to whole pixels: stretched onto
    // exactly the visible part they move by under one of their pixels, where a zoom hides it.
    const float sx = static_cast<float>(tw) / box.w;
    const float sy = static_cast<float>(th) / box.h;
    const int px0 = std::clamp(static_cast<int>(std::floor((x0 - box.x) * sx)), 0, tw);
    const int py0 = std::clamp(static_cast<int>(std::floor((y0 - box.y) * sy)), 0, th);
    const int px1 = std::clamp(static_cast<int>(std::ceil((x1 - box.x) * sx)), 0, tw);
    const int py1 = std::clamp(static_cast<int>(std::ceil((y1 - box.y) * sy)), 0, th);
    if (px1 <= px0 || py1 <= py0) return false;
    part = {px0, py0, px1 - px0, py1 - py0};
    onScreen = {x0, y0, x1 - x0, y1 - y0};
    return true;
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
    m_List.Clear({ToByte(c.r), ToByte(c.g), ToByte(c.b), 255});
}

void Painter::Fill(const Rect& box, Color c) const {
    ClearUnlessCovered(false);
    if (ToByte(c.a) == 0 || box.width <= 0.0f || box.height <= 0.0f) return;
    m_List.Fill(ToSdl(box), ToColor(c));
}

SDL_Texture* Painter::PreScaled(SDL_Texture* texture, const SDL_FRect& box, bool flipX, bool flipY,
                                SDL_FRect& whole, const SDL_Rect* part, SDL_Color* tint,
                                bool keepSize) const {
    if (!m_Scaler) return nullptr;
    // Whole pixels: the pre-scaled copy lands one to one.
    const float x0 = std::round(box.x);
    const float y0 = std::round(box.y);
    whole = keepSize
                ? SDL_FRect{x0, y0, std::round(box.w), std::round(box.h)}
                : SDL_FRect{x0, y0, std::round(box.x + box.w) - x0, std::round(box.y + box.h) - y0};
    return m_Scaler->Scaled(texture, static_cast<int>(whole.w), static_cast<int>(whole.h), flipX,
                            flipY, part, tint);
}

bool Painter::CoversScreen(SDL_Texture* texture, const SDL_FRect& box, Color tint) const {
    return ToByte(tint.a) == 255 && IsMarkedOpaque(texture) && box.x <= 0.0f && box.y <= 0.0f &&
           box.x + box.w >= m_Screen.x && box.y + box.h >= m_Screen.y;
}

void Painter::Draw(SDL_Texture* texture, const SDL_Rect* source, const Rect& box, Color tint,
                   bool flipX, bool flipY) const {
    ClearUnlessCovered(false);
    if (box.width <= 0.0f || box.height <= 0.0f || !texture || ToByte(tint.a) == 0) return;
    const SDL_FRect dst = ToSdl(box);
    // A white square tinted (a fade, a bar) is a fill: SDL would stretch it through a
    // temporary picture the size of the box.
    if (IsSolidWhite(texture)) {
        m_List.Fill(dst, ToColor(tint));
        return;
    }
    // A widget drawn the same way again (a panel's pieces, a button at rest) is copied from a
    // copy at its size and tint, on whole pixels so the pieces of a panel meet.
    if (m_Scaler && m_Scaler->PreScales()) {
        const float x0 = std::round(dst.x);
        const float y0 = std::round(dst.y);
        const SDL_FRect whole{x0, y0, std::round(dst.x + dst.w) - x0,
                              std::round(dst.y + dst.h) - y0};
        SDL_Color color = ToColor(tint);
        // A slice whose rows are each one colour (a button's middle, its top and bottom
        // edges) is a few fills at any size: a pulse or a new size costs no scaling.
        if (source && whole.w > 0.0f) {
            std::vector<TextureCache::Band> bands =
                m_Scaler->Bands(texture, *source, static_cast<int>(whole.h), color);
            if (flipY) std::reverse(bands.begin(), bands.end());
            float y = whole.y;
            for (const TextureCache::Band& band : bands) {
                const auto rows = static_cast<float>(band.rows);
                m_List.Fill({whole.x, y, whole.w, rows}, band.color);
                y += rows;
            }
            if (!bands.empty()) return;
        }
        if (SDL_Texture* copy =
                m_Scaler->WidgetCopy(texture, source, static_cast<int>(whole.w),
                                     static_cast<int>(whole.h), flipX, flipY, color)) {
            m_List.Copy(copy, nullptr, whole, color);
            return;
        }
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (m_Scaler) m_Scaler->NeedPixels(texture);
    m_List.Copy(texture, source, dst, ToColor(tint), 0.0, {}, flip);
}

void Painter::Draw(SDL_Texture* texture, const SDL_Rect* source, const SpritePlacement& p,
                   Color tint) const {
    const Rect box = p.Box();
    if (box.width <= 0.0f || box.height <= 0.0f || !texture || ToByte(tint.a) == 0) {
        ClearUnlessCovered(false);
        return;
    }
    const SDL_FRect dst = ToSdl(box);
    // Off the screen altogether (the turned box's bounds): nothing to copy.
    const Rect bounds = p.Bounds();
    if (bounds.x >= m_Screen.x || bounds.y >= m_Screen.y || bounds.x + bounds.width <= 0.0f ||
        bounds.y + bounds.height <= 0.0f) {
        ClearUnlessCovered(false);
        return;
    }
    const double angle = -static_cast<double>(p.angle);  // SDL turns clockwise
    SDL_Rect part{};
    SDL_FRect onScreen{};
    const bool reachesPast = source == nullptr && p.angle == 0.0f && !p.flipX && !p.flipY &&
                             OnScreenPart(texture, dst, part, onScreen);
    SDL_FRect whole{};
    // Only what shows is kept scaled (the backdrop is twice the screen's size).
    if (reachesPast) {
        if (SDL_Texture* scaled = PreScaled(texture, onScreen, false, false, whole, &part)) {
            ClearUnlessCovered(CoversScreen(scaled, whole, tint));
            m_List.Copy(scaled, nullptr, whole, ToColor(tint));
            return;
        }
        // Not yet kept: copied from the picture below, never scaled whole (twice the screen).
    } else if (source == nullptr) {
        SDL_Color color = ToColor(tint);
        if (SDL_Texture* scaled =
                PreScaled(texture, dst, p.flipX, p.flipY, whole, nullptr, &color, true)) {
            ClearUnlessCovered(p.angle == 0.0f && CoversScreen(scaled, whole, tint));
            // The turn's centre in whole pixels of the scaled copy, as SDL's integer calls had it.
            const SDL_FPoint centre{std::round(p.pivotFraction.x * whole.w),
                                    std::round((1.0f - p.pivotFraction.y) * whole.h)};
            // A kept turned copy lands where SDL's turn would, copied as it is.
            if (angle != 0.0)
                if (const TextureCache::Turned turned =
                        m_Scaler->TurnedCopy(texture, scaled, angle, centre);
                    turned.texture) {
                    const SDL_FRect at{whole.x + static_cast<float>(turned.box.x),
                                       whole.y + static_cast<float>(turned.box.y),
                                       static_cast<float>(turned.box.w),
                                       static_cast<float>(turned.box.h)};
                    m_List.Copy(turned.texture, nullptr, at, color);
                    return;
                }
            m_List.Copy(scaled, nullptr, whole, color, angle, centre);
            return;
        }
    }
    // Copied from the picture below, an opaque backdrop over all of the screen still stands in
    // for the clear (the frames of a zoom).
    ClearUnlessCovered(reachesPast && CoversScreen(texture, onScreen, tint));
    const SDL_FPoint centre{p.pivotFraction.x * box.width, (1.0f - p.pivotFraction.y) * box.height};
    const int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    // A large picture whose size changes from frame to frame (the backdrop while the camera
    // zooms) is scaled by picking pixels: smoothing it costs several frames' worth, and the
    // motion hides the difference. It is smooth again once the size holds.
    const bool nearest =
        source == nullptr && m_Scaler && m_Scaler->PreScales() && dst.w * dst.h >= kQuickScaleArea;
    if (m_Scaler) m_Scaler->NeedPixels(texture);
    if (reachesPast) {
        m_List.Copy(texture, &part, onScreen, ToColor(tint), 0.0, {}, 0, nearest);
        return;
    }
    m_List.Copy(texture, source, dst, ToColor(tint), angle, centre, flip, nearest);
}

}  // namespace kl
