#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vec.h"

namespace kl {

/// The immediate-mode pass: components queue textured boxes from OnGui and the renderer draws
/// them after the canvases. Boxes are screen pixels with the origin at the top-left and y growing
/// downwards. Depth orders the pass like a painter: higher depth is drawn first (further back),
/// so lower depth ends up on top; equal depths keep the order of the calls.
class Gui {
public:
    struct Command {
        Rect box;             // pixels, origin top-left
        std::string texture;  // sprite name from the manifest, else an image file under assets
        Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // fractions of the picture, origin bottom-left
        Color tint;
        float depth = 0.0f;
    };

    /// Forgets the last frame's boxes; called by the renderer before OnGui runs.
    void BeginFrame(Vec2 screenSize);
    Vec2 ScreenSize() const { return m_Screen; }

    void DrawTexture(Rect box, std::string_view texture, Color tint = {}, float depth = 0.0f);
    /// Draws only the `uv` window of the picture (fractions, origin bottom-left) into `box`.
    void DrawTextureWindow(Rect box, std::string_view texture, Rect uv, Color tint = {},
                           float depth = 0.0f);

    /// In call order.
    const std::vector<Command>& Commands() const { return m_Commands; }
    /// In drawing order: depth descending, ties in call order.
    std::vector<const Command*> DrawOrder() const;

private:
    Vec2 m_Screen;
    std::vector<Command> m_Commands;
};

}  // namespace kl
