#pragma once

namespace kl {

class Painter;
class Scene;
class TextureCache;

/// Draws the scene's canvases over the world in CanvasWalker's order: each visible object's
/// Image, RawImage and Text, in the order of its components, faded by its CanvasGroups and
/// tinted by its Button's state.
class CanvasPass {
public:
    static void Draw(const Scene& scene, const Painter& painter, TextureCache& textures);
};

}  // namespace kl
