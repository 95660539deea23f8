#pragma once

namespace kl {

class Camera;
class Painter;
class Scene;
class TextureCache;

/// Draws the world as `camera` sees it: every active SpriteRenderer, TrailRenderer,
/// ParticleSystem and TextMesh, by sort order (ties in the order the components were added).
class WorldPass {
public:
    static void Draw(const Scene& scene, const Camera& camera, const Painter& painter,
                     TextureCache& textures);
};

}  // namespace kl
