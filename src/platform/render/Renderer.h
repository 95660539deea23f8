#pragma once

#include <filesystem>

#include "platform/core/Vec.h"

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
};

}  // namespace kl
