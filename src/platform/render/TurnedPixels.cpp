/*
 * Turns a picture of 32-bit pixels by any angle, mirrored if asked, straight from one surface's
 * memory into another's. One measuring step finds the box the turned picture covers, both for
 * callers that need its size beforehand and for the writing itself, so the two agree. Whole
 * quarter turns are copied pixel for pixel. For other angles each pixel of the box is traced back
 * to its place in the picture, in 16.16 fixed point, and takes the nearest pixel or a blend of
 * four.
 */
#include "platform/render/TurnedPixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kl {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Trig {
    SDL_Rect box{};
    double cosine = 1.0;
    double sine = 0.0;  // of the reversed angle: SDL turns clockwise
    int quarter = -1;   // 0-3 for a whole number of quarter turns, else -1
};

Trig Measure(int width, int height, double angle, SDL_FPoint centre) {
    Trig t;
    const double radians = angle * (kPi / 180.0);
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    // The corner pixels' centres, turned.
    double x0 = 1e300;
    double y0 = 1e300;
    double x1 = -1e300;
    double y1 = -1e300;
    // A turned rectangle reaches farthest at its corners, so these four points settle the box.
    for (const double x : {0.5, width - 0.5})
        for (const double y : {0.5, height - 0.5}) {
            const double dx = x - centre.x;
            const double dy = y - centre.y;
            const double tx = c * dx - s * dy + centre.x;
            const double ty = s * dx + c * dy + centre.y;
            x0 = std::min(x0, tx);
            y0 = std::min(y0, ty);
            x1 = std::max(x1, tx);
            y1 = std::max(y1, ty);
        }
    const int minX = static_cast<int>(std::floor(x0));
    const int minY = static_cast<int>(std::floor(y0));
    t.box = {minX, minY, static_cast<int>(std::ceil(x1)) - minX,
             static_cast<int>(std::ceil(y1)) - minY};
    t.cosine = c;
    // Negated because the writing goes from the box back to the picture, which undoes the turn.
    t.sine = -s;
    // Quarter turns: exact sizes and a copy pixel for pixel (the trigonometry is off by one).
    auto quarters = static_cast<int>(angle / 90);
    // True only when the division leaves no fraction. The remainder keeps its sign, hence the
    // correction: -90 gives -1 and becomes 3, while 450 gives 5 and becomes 1.
    if (quarters == angle / 90) {
        quarters %= 4;
        if (quarters < 0) quarters += 4;
        t.quarter = quarters;
        // Only the size is replaced; the corner found above stays. A 4×2 picture turned 90 degrees
        // about (2, 1) gets a box at (1, -1), 2 wide and 4 high.
        if (quarters & 1) {
            t.box.w = height;
            t.box.h = width;
            t.cosine = 0.0;
            t.sine = quarters == 1 ? -1.0 : 1.0;
        } else {
            t.box.w = width;
            t.box.h = height;
            t.cosine = quarters == 0 ? 1.0 : -1.0;
            t.sine = 0.0;
        }
    }
    return t;
}

Uint32* Row(const SDL_Surface& s, int y) {
    // The pitch counts bytes, so the row is found before the cast to pixels.
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
}

// Each byte of two pixels, the second's share `f` in 1/65536ths, as SDL's fixed point has it
// (the result lies between the two bytes, so none spills into the next).
Uint32 Between(Uint32 a, Uint32 b, int f) {
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xffu);
        const int cb = static_cast<int>((b >> shift) & 0xffu);
        // From 100 to 200 with f = 32768 the step is 50, giving 150.
        out |= static_cast<Uint32>((((cb - ca) * f) >> 16) + ca) << shift;
    }
    return out;
}

void WriteQuarter(const SDL_Surface& from, SDL_Surface& into, SDL_Point at, int quarter, int flip) {
    const int w = from.w;
    const int h = from.h;
    const int outW = (quarter & 1) ? h : w;
    const int outH = (quarter & 1) ? w : h;
    for (int y = 0; y < outH; ++y) {
        Uint32* out = Row(into, at.y + y) + at.x;
        for (int x = 0; x < outW; ++x) {
            int col = x;
            int row = y;
            switch (quarter) {
                case 1:
                    col = y;
                    row = h - 1 - x;
                    break;
                case 2:
                    col = w - 1 - x;
                    row = h - 1 - y;
                    break;
                case 3:
                    col = w - 1 - y;
                    row = x;
                    break;
                default:
                    break;
            }
            // Mirroring acts on the picture's own columns and rows, after the turn is undone, so
            // the picture is mirrored first and then turned.
            if (flip & SDL_FLIP_HORIZONTAL) col = w - 1 - col;
            if (flip & SDL_FLIP_VERTICAL) row = h - 1 - row;
            out[x] = Row(from, row)[col];
        }
    }
}

}  // namespace

SDL_Rect TurnedPixels::Box(int width, int height, double angle, SDL_FPoint centre) {
    return Measure(width, height, angle, centre).box;
}

// `at` is where the box's top-left goes in `into`. On false nothing has been written. Only the
// pixel size is checked: bytes are never reordered, so both surfaces need the same channel layout.
bool TurnedPixels::Write(const SDL_Surface& from, SDL_Surface& into, SDL_Point at, double angle,
                         SDL_FPoint centre, int flip, bool smooth) {
    if (from.w <= 0 || from.h <= 0 || from.format->BytesPerPixel != 4 ||
        into.format->BytesPerPixel != 4)
        return false;
    const Trig t = Measure(from.w, from.h, angle, centre);
    const SDL_Rect& box = t.box;
    if (at.x < 0 || at.y < 0 || at.x + box.w > into.w || at.y + box.h > into.h) return false;
    if (t.quarter >= 0) {
        WriteQuarter(from, into, at, t.quarter, flip);
        return true;
    }
    const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    const bool flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    const auto isin = static_cast<int>(t.sine * 65536.0);
    const auto icos = static_cast<int>(t.cosine * 65536.0);
    const auto cx = static_cast<int>(centre.x * 65536.0);
    const auto cy = static_cast<int>(centre.y * 65536.0);
    constexpr int kHalf = 1 << 15;
    const int lastX = from.w - 1;
    const int lastY = from.h - 1;
    for (int y = 0; y < box.h; ++y) {
        Uint32* out = Row(into, at.y + y) + at.x;
        const double sx = static_cast<double>(box.x) + 0.5 - centre.x;
        const double sy = static_cast<double>(box.y) + y + 0.5 - centre.y;
        // Worked out afresh for each row, so the truncated steps add up along one row only. Half a
        // pixel is taken off so that the whole part names a pixel and the fraction the next one's
        // share: 2.75 becomes 2.25, pixel 2 with a quarter of pixel 3.
        auto sdx = static_cast<int>((icos * sx - isin * sy) + cx - kHalf);
        auto sdy = static_cast<int>((isin * sx + icos * sy) + cy - kHalf);
        for (int x = 0; x < box.w; ++x, sdx += icos, sdy += isin) {
            int dx = sdx >> 16;
            int dy = sdy >> 16;
            if (smooth) {
                if (flipX) dx = lastX - dx;
                if (flipY) dy = lastY - dy;
                // The blend also reads the next column and row, so the last ones cannot start it.
                // Skipped pixels keep what `into` held, here and below.
                if (dx <= -1 || dy <= -1 || dx >= lastX || dy >= lastY) continue;
                Uint32 c00 = Row(from, dy)[dx];
                Uint32 c01 = Row(from, dy)[dx + 1];
                Uint32 c10 = Row(from, dy + 1)[dx];
                Uint32 c11 = Row(from, dy + 1)[dx + 1];
                if (flipX) {
                    std::swap(c00, c01);
                    std::swap(c10, c11);
                }
                if (flipY) {
                    std::swap(c00, c10);
                    std::swap(c01, c11);
                }
                const Uint32 top = Between(c00, c01, sdx & 0xffff);
                const Uint32 bottom = Between(c10, c11, sdx & 0xffff);
                out[x] = Between(top, bottom, sdy & 0xffff);
            } else {
                // As unsigned, a negative place becomes huge, so one comparison covers both ends.
                // Mirroring afterwards stays in range.
                if (static_cast<unsigned>(dx) >= static_cast<unsigned>(from.w) ||
                    static_cast<unsigned>(dy) >= static_cast<unsigned>(from.h))
                    continue;
                if (flipX) dx = lastX - dx;
                if (flipY) dy = lastY - dy;
                out[x] = Row(from, dy)[dx];
            }
        }
    }
    return true;
}

}  // namespace kl
