#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Vec.h"

namespace kl {
class Engine;
class Input;
class SdlRenderer;
class PointerRouter;
}  // namespace kl

namespace Brivo::Kickline::App {

/// What the player sees and touches: the renderer and the pointer router of a run, plus the
/// screenshot and press actions of the automation driver.
class Presenter {
public:
    Presenter(kl::Engine& engine, kl::SdlRenderer& renderer);
    ~Presenter();

    /// Routes this frame's pointer to the buttons of the active scene.
    void RoutePointer(const kl::Input& input);
    /// Draws the current state (without advancing the game) and writes it as PNG.
    std::string Screenshot(const std::filesystem::path& file);
    /// Finds the button at `path` (or a unique shown object of that name) and the screen point
    /// a press lands on; an error message when it is missing, hidden or covered.
    std::string PressPoint(const std::string& path, kl::Vec2& point);
    /// The object at `path` exists and is still moving into place.
    bool Settling(const std::string& path);

private:
    kl::Engine& m_Engine;
    kl::SdlRenderer& m_Renderer;
    std::unique_ptr<kl::PointerRouter> m_Router;
};

}  // namespace Brivo::Kickline::App
