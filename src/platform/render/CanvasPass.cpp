#include "platform/render/CanvasPass.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/render/TextureCache.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasWalker.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace kl {
namespace {

// Shrinking text to fit converges in a step or two; this bounds a pathological font.
constexpr int kBestFitTries = 4;

// The picture fitted inside the rect as laid out, then stretched as the rect is by `scale`
// (the scales on the way down, about the pivot): a picture turned about its vertical axis
// narrows and keeps its height, as a picture seen at an angle does.
Rect FitInside(const Rect& box, Vec2 picture, Vec2 pivot, Vec2 scale) {
    if (picture.x <= 0.0f || picture.y <= 0.0f || box.width <= 0.0f || box.height <= 0.0f ||
        scale.x <= 0.0f || scale.y <= 0.0f)
        return box;
    const float fit = std::min(box.width / scale.x / picture.x, box.height / scale.y / picture.y);
    const Vec2 size{picture.x * fit * scale.x, picture.y * fit * scale.y};
    return {box.x + (box.width - size.x) * pivot.x, box.y + (box.height - size.y) * pivot.y, size.x,
            size.y};
}

// Cuts the picture into nine pieces along its borders: the corners keep their scaled size, the
// edges stretch one way and the middle stretches both ways.
void DrawSliced(const TextureCache::SpriteView& view, const Rect& box, float pixelsPerBorder,
                Color tint, const Painter& painter) {
    const SpriteFrame& f = view.frame;
    const float w = f.pixelSize.x;
    const float h = f.pixelSize.y;
    float left = f.borderLeft * pixelsPerBorder;
    float right = f.borderRight * pixelsPerBorder;
    float bottom = f.borderBottom * pixelsPerBorder;
    float top = f.borderTop * pixelsPerBorder;
    // A box smaller than its corners shrinks the corners rather than overlapping them.
    if (left + right > box.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a box 20 wide give k = 0.5, so they become 15 and 5 and the
        // middle column has no width left.
        const float k = box.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > box.height && bottom + top > 0.0f) {
        const float k = box.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float srcX[4] = {0.0f, f.borderLeft, w - f.borderRight, w};
    const float srcY[4] = {0.0f, f.borderTop, h - f.borderBottom, h};  // top-left origin
    // Edges snapped to whole pixels: the renderer rounds each piece on its own, which would
    // leave a one-pixel seam between neighbouring pieces.
    const auto snap = [](float v) { return std::round(v); };
    const float dstX[4] = {snap(box.x), snap(box.x + left), snap(box.x + box.width - right),
                           snap(box.x + box.width)};
    // Runs from the top edge down, as srcY does, so row 0 puts the picture's top strip at the top
    // of the box. In screen terms dstY[row + 1] is therefore the lower edge, where dst has to
    // start.
    const float dstY[4] = {snap(box.y + box.height), snap(box.y + box.height - top),
                           snap(box.y + bottom), snap(box.y)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{static_cast<int>(srcX[col]), static_cast<int>(srcY[row]),
                               static_cast<int>(srcX[col + 1] - srcX[col]),
                               static_cast<int>(srcY[row + 1] - srcY[row])};
            // A border of zero, or borders that use up the whole picture, leave a strip without
            // source pixels.
            if (src.w <= 0 || src.h <= 0) continue;
            const Rect dst{dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col],
                           dstY[row] - dstY[row + 1]};
            painter.Draw(view.picture->texture, &src, dst, tint);
        }
}

void DrawImage(const Image& image, const WidgetNode& n, Color tint, const Painter& painter,
               TextureCache& textures) {
    if (image.sprite.empty()) {
        painter.Fill(n.screenRect, tint);
        return;
    }
    const TextureCache::SpriteView* view = textures.Sprite(image.sprite);
    if (!view) return;
    if (image.type == ImageType::Sliced && view->frame.HasBorder()) {
        DrawSliced(*view, n.screenRect, image.borderScale * n.pixelScale, tint, painter);
        return;
    }
    Rect box = n.screenRect;
    if (image.preserveAspect) {
        const Vec2 pivot = n.layout ? n.layout->pivot : Vec2{0.5f, 0.5f};
        box = FitInside(box, view->frame.pixelSize, pivot, n.scale);
    }
    painter.Draw(view->picture->texture, nullptr, box, tint, n.flipX, n.flipY);
}

void DrawRawImage(const RawImage& raw, const WidgetNode& n, Color tint, const Painter& painter,
                  TextureCache& textures) {
    if (raw.texture.empty()) {
        painter.Fill(n.screenRect, tint);
        return;
    }
    const TextureCache::View* pic = textures.Picture(raw.texture);
    if (!pic) return;
    const SDL_Rect src = Painter::UvToSource(raw.uvRect, pic->width, pic->height);
    if (src.w <= 0 || src.h <= 0) return;
    painter.Draw(pic->texture, &src, n.screenRect, tint, n.flipX, n.flipY);
}

// How much a text's picture must shrink to fit `box` when placed by `alignment`: its whole
// width, and its ink upright. The line box may reach past the rect: a font whose line is far
// taller than its letters (the Persian one's is 1.6 times its size) would otherwise shrink its
// labels below those of a font with a tight line.
float FitScale(const TextureCache::View& view, const Rect& box, TextAnchor alignment) {
    float k = box.width / static_cast<float>(view.width);
    if (view.inkBottom <= view.inkTop) return k;
    // The picture's row at the anchor's height meets the box's; the ink reaches above and
    // below that row, and the box has room above and below it.
    const float up = AnchorFractions(alignment).y;
    const float row = (1.0f - up) * static_cast<float>(view.height);
    const float above = row - static_cast<float>(view.inkTop);
    const float below = static_cast<float>(view.inkBottom) - row;
    if (above > 0.0f) k = std::min(k, (1.0f - up) * box.height / above);
    if (below > 0.0f) k = std::min(k, up * box.height / below);
    return k;
}

/// The largest size up to the text's own (and `cap`) at which best fit finds its letters fit
/// its rect, with the request and picture for it (null: nothing to draw).
const TextureCache::View* Fit(const Text& text, const WidgetNode& n, TextureCache& textures,
                              int cap, TextureCache::TextRequest& r) {
    const Rect& box = n.screenRect;
    r.font = text.font;
    r.pixelSize = std::min(cap, static_cast<int>(std::lround(text.fontSize * n.pixelScale)));
    r.color = {Painter::ToByte(text.color.r), Painter::ToByte(text.color.g),
               Painter::ToByte(text.color.b), 255};
    r.text = text.text;
    r.wrapWidth = text.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    r.align = static_cast<int>(AnchorFractions(text.alignment).x * 2.0f + 0.5f);
    if (r.text.empty() || r.pixelSize <= 0) return nullptr;
    const TextureCache::View* view = textures.Text(r);
    for (int i = 0; view && text.bestFit && i < kBestFitTries; ++i) {
        const float k = FitScale(*view, box, text.alignment);
        if (k >= 1.0f || r.pixelSize <= 1) break;
        r.pixelSize =
            std::max(1, static_cast<int>(std::floor(static_cast<float>(r.pixelSize) * k)));
        view = textures.Text(r);
    }
    return view;
}

/// Per row (Text::row) of a canvas, the smallest size its shown labels fit at.
using RowSizes = std::map<std::string, int, std::less<>>;

RowSizes FitRows(const std::vector<WidgetNode>& nodes, TextureCache& textures) {
    RowSizes rows;
    for (const WidgetNode& n : nodes) {
        const auto* text = n.object->GetComponent<Text>();
        if (!text || text->row.empty() || n.alpha <= 0.0f) continue;
        TextureCache::TextRequest r;
        if (!Fit(*text, n, textures, INT_MAX, r)) continue;
        const auto [at, added] = rows.emplace(text->row, r.pixelSize);
        if (!added) at->second = std::min(at->second, r.pixelSize);
    }
    return rows;
}

void DrawText(const Text& text, const WidgetNode& n, Color tint, const Painter& painter,
              TextureCache& textures, std::int64_t frame, const RowSizes& rows) {
    text.drawn = Text::Drawn{};
    text.drawn.frame = frame;
    const Rect& box = n.screenRect;
    const auto row = text.row.empty() ? rows.end() : rows.find(text.row);
    TextureCache::TextRequest r;
    const TextureCache::View* view =
        Fit(text, n, textures, row == rows.end() ? INT_MAX : row->second, r);
    if (!view) return;
    Rect placed = PlaceByAnchor(
        box, {static_cast<float>(view->width), static_cast<float>(view->height)}, text.alignment);
    // Whole pixels keep the glyphs as sharp as SDL_ttf drew them.
    placed.x = std::round(placed.x);
    placed.y = std::round(placed.y);
    const float alpha = text.color.a * tint.a;
    const Rect ink{placed.x + static_cast<float>(view->inkLeft),
                   placed.y + static_cast<float>(view->height - view->inkBottom),
                   static_cast<float>(std::max(0, view->inkRight - view->inkLeft)),
                   static_cast<float>(std::max(0, view->inkBottom - view->inkTop))};
    text.drawn = {frame,
                  r.pixelSize,
                  view->width,
                  view->height,
                  alpha,
                  view->serial,
                  painter.FromTopLeft(box),
                  painter.FromTopLeft(ink)};
    painter.Draw(view->texture, nullptr, placed, {tint.r, tint.g, tint.b, alpha});
}

void DrawNode(const WidgetNode& n, const Painter& painter, TextureCache& textures,
              std::int64_t frame, const RowSizes& rows) {
    if (n.alpha <= 0.0f) {
        // Faded out with its group: visited, nothing to show.
        if (const auto* text = n.object->GetComponent<Text>()) {
            text->drawn = Text::Drawn{};
            text->drawn.frame = frame;
        }
        return;
    }
    Color tint{1.0f, 1.0f, 1.0f, n.alpha};
    if (const auto* button = n.object->GetComponent<Button>()) {
        tint = Painter::Multiply(tint, n.interactable ? button->Tint() : button->disabledColor);
    } else {
        // A button that cannot be pressed is dimmed as a whole: its icon and label too.
        tint = Painter::Multiply(tint, n.dimmed);
    }
    for (const auto& c : n.object->Components()) {
        if (const auto* image = dynamic_cast<const Image*>(c.get()))
            DrawImage(*image, n, Painter::Multiply(image->color, tint), painter, textures);
        else if (const auto* raw = dynamic_cast<const RawImage*>(c.get()))
            DrawRawImage(*raw, n, Painter::Multiply(raw->color, tint), painter, textures);
        else if (const auto* text = dynamic_cast<const Text*>(c.get()))
            DrawText(*text, n, tint, painter, textures, frame, rows);
    }
}

}  // namespace

void CanvasPass::Draw(const Scene& scene, const Painter& painter, TextureCache& textures) {
    const std::int64_t frame = scene.Ctx().time().frameCount;
    std::vector<WidgetNode> nodes;
    for (const Canvas* canvas : CanvasWalker::DrawOrder(scene)) {
        // The labels of a row are fitted before any is drawn: they share the smallest size.
        nodes.clear();
        CanvasWalker::Walk(*canvas, painter.Screen(),
                           [&](const WidgetNode& n) { nodes.push_back(n); });
        const RowSizes rows = FitRows(nodes, textures);
        for (const WidgetNode& n : nodes)
            DrawNode(n, painter, textures, frame, rows);
    }
}

}  // namespace kl
