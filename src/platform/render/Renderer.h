#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Scene.h"
#include "platform/core/Vec.h"
#include "platform/render/Gui.h"
#include "platform/render/SpriteFrame.h"

namespace kl {

class Scene;

/// Draws a frame of a scene: world, canvases, then the immediate-mode pass (which calls the
/// components' OnGui). Implemented over SDL's renderer; absent in runs that do not draw.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void DrawFrame(Scene& scene) = 0;
    /// Screen size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    /// Writes the last drawn frame as PNG; false with a log line on failure.
    virtual bool Screenshot(const std::filesystem::path& file) = 0;
    /// A sprite's picture size, pixels per unit and pivot, for hit tests on world sprites;
    /// nullopt when the sprite is unknown (or this renderer has no pictures).
    virtual std::optional<SpriteFrame> FindSprite(std::string_view /*name*/) {
        return std::nullopt;
    }

    /// The text of rendered string `serial` (Text::Drawn::picture) while the renderer keeps
    /// it; nothing once it went (or for a renderer that keeps none).
    virtual std::optional<std::string> TextPicture(std::uint64_t /*serial*/) const {
        return std::nullopt;
    }

    /// Where OnGui queues its boxes (see Gui).
    Gui& GetGui() { return m_Gui; }
    const Gui& GetGui() const { return m_Gui; }

protected:
    /// Calls the scene's OnGui hooks, which queue into GetGui().
    static void RunGuiPass(Scene& scene) { scene.RunGui(); }

private:
    Gui m_Gui;
};

}  // namespace kl
