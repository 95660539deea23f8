#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SdlLibraries.h"

namespace kl {

class Log;
class Painter;
class TextureCache;

/// The engine's renderer over SDL. A window (resizable; accelerated, or software when that
/// fails) or an offscreen surface drawn by SDL's software renderer, which needs no display and
/// works with the dummy video driver. Both draw with the same code, so a headless screenshot
/// shows what the window would. Each frame: clear with the main camera's background, the world,
/// the canvases, then the immediate-mode pass (the renderer runs the scene's OnGui itself).
class SdlRenderer : public Renderer {
public:
    enum class Mode { Window, Offscreen };
    struct Options {
        Mode mode = Mode::Offscreen;
        int width = 1280;
        int height = 720;
        std::filesystem::path assetsDir;
        std::string title;  // of the window
        /// Font for texts that name none; empty: the first .ttf under the assets' fonts/.
        std::string defaultFont;
        bool vsync = true;
        /// Which renderer a window draws with: Auto uses the GPU unless its OpenGL is a
        /// software rasteriser (Mesa's llvmpipe and the like), where SDL's own software
        /// renderer is smaller and faster; Gpu and Software force one.
        enum class Choice { Auto, Gpu, Software } renderer = Choice::Auto;
        /// Linear filtering of scaled pictures; off is about three times faster in software.
        bool smoothScaling = true;
        /// Where the drawn surface keeps the last frame (software drawing), redraw and show
        /// only the parts that changed; off redraws every frame whole.
        bool redrawChangedOnly = true;
        Log* log = nullptr;  // null: SDL's log
        /// For Auto: the OpenGL renderer's name found out elsewhere (a short child process),
        /// so a software rasteriser's driver is never loaded into the game; nullopt when that
        /// failed, and the window's own renderer is asked instead.
        std::function<std::optional<std::string>()> probeOpenGl;
    };

    /// Opens a hidden window with an accelerated renderer and returns its OpenGL renderer's
    /// name ("" when it is not OpenGL); nullopt when SDL gives no such renderer. For the
    /// child process of Options::probeOpenGl.
    static std::optional<std::string> ProbeOpenGlName();

    /// Throws std::runtime_error when SDL cannot give a window, renderer or surface.
    explicit SdlRenderer(Options options);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void DrawFrame(Scene& scene) override;
    Vec2 ScreenSize() const override;
    bool Screenshot(const std::filesystem::path& file) override;
    std::optional<SpriteFrame> FindSprite(std::string_view name) override;
    std::optional<std::string> TextPicture(std::uint64_t serial) const override;

    /// A copy of the last drawn frame, RGBA32 with the origin at the top-left; null on failure.
    UniqueSurface Capture();
    /// The window changed size (the pixel size is read again); offscreen: draw at w × h from now.
    void Resize(int width, int height);

    Mode GetMode() const { return m_Options.mode; }
    SDL_Window* Window() const { return m_Window.get(); }
    SDL_Renderer* Sdl() const { return m_Sdl.get(); }
    /// Replaced by an offscreen Resize (the old textures belong to the old surface).
    TextureCache& Textures() { return *m_Textures; }
    /// Pixels per window point, which mouse coordinates are in (above 1 on high-DPI screens).
    Vec2 PixelsPerPoint() const;
    /// The refresh rate of the window's display in Hz; 0 when unknown or offscreen.
    int RefreshRate() const;
    /// What the last frame redrew: nothing, some boxes, or all of the screen.
    struct FrameStats {
        std::size_t boxes = 0;
        bool whole = false;
        long long pixels = 0;
    };
    const FrameStats& LastFrame() const { return m_Stats; }
    /// The drawings of the last frame drawn.
    const DrawList& LastList() const { return m_Last; }

private:
    void CreateOffscreen(int width, int height);
    void CreateWindowed();
    void MakeTextures();
    bool EnsureFrameTarget(Vec2 screen);
    /// The frame's drawings onto the screen: all of them, or where they changed.
    void Replay();
    /// Logs, once for each reason SDL gives, that drawings of the frame were refused.
    void ReportRefused(int refused);
    static int WatchWindow(void* self, SDL_Event* event);
    void DrawGui(const Painter& painter);
    void Report(const std::string& line) const;

    Options m_Options;
    SdlLibraries m_Libraries;
    UniqueWindow m_Window;
    UniqueSurface m_Surface;  // offscreen only
    UniqueSdlRenderer m_Sdl;
    UniqueTexture m_Frame;  // GPU window only: what Screenshot reads back
    std::unique_ptr<TextureCache> m_Textures;
    bool m_SoftwareWindow = false;  // draws straight into the window's surface, which it keeps
    bool m_RedrawWhole = true;      // the kept pixels cannot be trusted (first frame, uncovered)
    int m_DrawnLoad = -1;           // the scene load last drawn (SceneManager::LoadCount)
    DrawList m_Last;                // what the screen shows
    DrawList m_Now;
    FrameStats m_Stats;
    std::set<std::string> m_Refusals;  // the reasons already logged
};

}  // namespace kl
