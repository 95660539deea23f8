/*
 * Draws a scene's frames through SDL into an offscreen surface, a window's own surface in
 * software, or a window with an accelerated renderer. DrawFrame records the world, canvas and
 * immediate-mode passes in m_Now; Replay sends that list to SDL, whole or only where it differs
 * from m_Last, and the two lists then change places. Window events and Resize set m_RedrawWhole,
 * which makes the next replay cover everything. Textures belong to one SDL renderer, so the cache
 * is built after it and goes before it when an offscreen resize replaces both.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasPass.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/Painter.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WorldPass.h"

namespace kl {
namespace {

// Copies SDL's error text into the exception at once, since a later SDL call may overwrite it.
std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlRenderer::SdlRenderer(Options options)
    : m_Options(std::move(options)), m_Libraries(m_Options.mode == Mode::Window) {
    if (m_Options.width <= 0 || m_Options.height <= 0)
        throw std::runtime_error("screen size must be positive");
    if (m_Options.mode == Mode::Window)
        CreateWindowed();
    else
        CreateOffscreen(m_Options.width, m_Options.height);
    MakeTextures();
}

// SDL holds a raw pointer to this object for the watch, so the watch must be removed before the
// members go.
SdlRenderer::~SdlRenderer() {
    if (m_Window) SDL_DelEventWatch(&SdlRenderer::WatchWindow, this);
}

// SDL runs a watch as an event is queued, which can be outside the drawing of a frame, so this
// only sets a flag for the next Replay. The window id keeps out events of other windows, and SDL
// ignores what a watch returns.
int SdlRenderer::WatchWindow(void* self, SDL_Event* event) {
    auto& renderer = *static_cast<SdlRenderer*>(self);
    if (event->type != SDL_WINDOWEVENT || !renderer.m_Window ||
        event->window.windowID != SDL_GetWindowID(renderer.m_Window.get()))
        return 1;
    switch (event->window.event) {
        // The window system may have lost what was shown, or the surface is new.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            renderer.m_RedrawWhole = true;
            break;
        default:
            break;
    }
    return 1;
}

// The software renderer draws into m_Surface without owning it, so the surface must outlive the
// renderer.
void SdlRenderer::CreateOffscreen(int width, int height) {
    m_Surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!m_Surface) throw SdlFailure("cannot make an offscreen surface");
    m_Sdl.reset(SDL_CreateSoftwareRenderer(m_Surface.get()));
    if (!m_Sdl) throw SdlFailure("cannot make the software renderer");
}

namespace {

// The OpenGL renderer's name ("llvmpipe (LLVM 15.0.6, 256 bits)"), or empty when the
// renderer is not OpenGL.
std::string OpenGlName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A prefix test, so "opengles2" passes as well as "opengl".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    // Fetched at run time, so the program need not link to an OpenGL library. The call needs a
    // current context, which the renderer just made provides.
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// An empty name, as from a renderer that is not OpenGL, matches nothing and so does not count as
// software.
bool IsSoftwareRasteriser(const std::string& glName) {
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glName.find(soft) != std::string::npos) return true;
    return false;
}

}  // namespace

// Software is used when asked for, or under Auto when the probe already names a software
// rasteriser. Otherwise an accelerated renderer is made; if that fails, software takes over, and
// under Auto it also does when the renderer's own OpenGL name is a software one. With a choice
// other than Auto or Software such a renderer is kept.
void SdlRenderer::CreateWindowed() {
    m_Window.reset(SDL_CreateWindow(m_Options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, m_Options.width, m_Options.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_Window) throw SdlFailure("cannot open a window");
    using Choice = Options::Choice;
    const auto software = [this](const std::string& why) {
        // Without this hint the software renderer's window framebuffer still goes through
        // OpenGL, which brings back the rasteriser's threads and memory.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_Sdl.reset(SDL_CreateRenderer(m_Window.get(), -1, SDL_RENDERER_SOFTWARE));
        m_SoftwareWindow = m_Sdl != nullptr;
        Report("render: drawing in software (" + why + ")");
    };
    // Without a probe, or when it finds nothing, the decision waits for the name of the real
    // renderer. A hit here spares making an accelerated renderer for this window only to drop it.
    std::optional<std::string> probed;
    if (m_Options.renderer == Choice::Auto && m_Options.probeOpenGl)
        probed = m_Options.probeOpenGl();
    if (m_Options.renderer == Choice::Software) {
        software("asked for");
    } else if (probed && IsSoftwareRasteriser(*probed)) {
        software("the OpenGL renderer is the software rasteriser " + *probed);
    } else {
        const Uint32 vsync = m_Options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        m_Sdl.reset(SDL_CreateRenderer(
            m_Window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync));
        if (!m_Sdl) {
            // The error text is copied into the argument before the lambda's own SDL calls can
            // change it.
            software(std::string("no accelerated renderer: ") + SDL_GetError());
        } else {
            const std::string gl = OpenGlName(m_Sdl.get());
            if (m_Options.renderer == Choice::Auto && IsSoftwareRasteriser(gl)) {
                // SDL allows a window one renderer at a time, and the reset inside the lambda
                // would create the new one before destroying the old.
                m_Sdl.reset();
                software("the OpenGL renderer is the software rasteriser " + gl);
            } else {
                SDL_RendererInfo info{};
                SDL_GetRendererInfo(m_Sdl.get(), &info);
                Report(std::string("render: drawing with ") + (info.name ? info.name : "?") +
                       (gl.empty() ? "" : " (" + gl + ")"));
            }
        }
    }
    // Reached with null only when the software renderer failed as well, since each other path
    // leaves a renderer or falls back to it.
    if (!m_Sdl) throw SdlFailure("cannot make a renderer for the window");
    SDL_AddEventWatch(&SdlRenderer::WatchWindow, this);
}

// Tries an accelerated renderer on a small hidden window. Nullopt means that none could be made,
// an empty string that it is not OpenGL; CreateWindowed goes on to the accelerated renderer in
// both cases. The window is declared first so that the renderer is destroyed before it.
std::optional<std::string> SdlRenderer::ProbeOpenGlName() {
    const UniqueWindow window(SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                               16, 16, SDL_WINDOW_HIDDEN));
    if (!window) return std::nullopt;
    const UniqueSdlRenderer renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) return std::nullopt;
    return OpenGlName(renderer.get());
}

void SdlRenderer::MakeTextures() {
    m_Textures = std::make_unique<TextureCache>(m_Sdl.get(), m_Options.assetsDir, m_Options.log);
    if (!m_Options.defaultFont.empty()) m_Textures->SetDefaultFont(m_Options.defaultFont);
    m_Textures->SetSmoothScaling(m_Options.smoothScaling);
    // Only a software target has a surface whose pixel format the cache can be told. For an
    // accelerated window m_Surface is null and no format is set.
    const SDL_Surface* frame =
        m_SoftwareWindow ? SDL_GetWindowSurface(m_Window.get()) : m_Surface.get();
    if (frame) m_Textures->SetFrameFormat(frame->format->format);
}

void SdlRenderer::Report(const std::string& line) const {
    if (m_Options.log)
        m_Options.log->Write(line);
    else
        SDL_Log("%s", line.c_str());
}

Vec2 SdlRenderer::ScreenSize() const {
    if (m_Surface) return {static_cast<float>(m_Surface->w), static_cast<float>(m_Surface->h)};
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_Sdl.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The result is 0 offscreen and when SDL cannot tell, so callers must not divide by it unchecked.
int SdlRenderer::RefreshRate() const {
    if (!m_Window) return 0;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_Window.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// On a high-density display a window 800 points wide with 1600 pixels of output gives 2. A side of
// zero falls back to 1 instead of dividing by it.
Vec2 SdlRenderer::PixelsPerPoint() const {
    if (!m_Window) return {1.0f, 1.0f};
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(m_Window.get(), &w, &h);
    const Vec2 screen = ScreenSize();
    return {w > 0 ? screen.x / static_cast<float>(w) : 1.0f,
            h > 0 ? screen.y / static_cast<float>(h) : 1.0f};
}

void SdlRenderer::Resize(int width, int height) {
    // m_Last still describes the old size and, offscreen, may name textures about to be destroyed,
    // so the next Replay must not compare against it.
    m_RedrawWhole = true;
    if (m_Options.mode == Mode::Window) {
        m_Frame.reset();  // made again at the new pixel size by the next frame
        return;
    }
    // An offscreen size that is not positive is ignored, and an unchanged one keeps the renderer
    // and its loaded textures.
    if (width <= 0 || height <= 0) return;
    if (m_Surface && m_Surface->w == width && m_Surface->h == height) return;
    // Textures belong to the old software renderer and go with it.
    m_Textures.reset();
    m_Frame.reset();
    m_Sdl.reset();
    m_Surface.reset();
    CreateOffscreen(width, height);
    MakeTextures();
}

// True when m_Frame exists at the screen's size and should be drawn into. On false the frame is
// drawn straight to the renderer's default target.
bool SdlRenderer::EnsureFrameTarget(Vec2 screen) {
    // A software window draws into its own surface, which Capture reads.
    if (m_Options.mode != Mode::Window || m_SoftwareWindow ||
        !SDL_RenderTargetSupported(m_Sdl.get()))
        return false;
    const int w = static_cast<int>(screen.x);
    const int h = static_cast<int>(screen.y);
    if (m_Frame) {
        int fw = 0;
        int fh = 0;
        SDL_QueryTexture(m_Frame.get(), nullptr, nullptr, &fw, &fh);
        if (fw == w && fh == h) return true;
    }
    // SDL refuses a texture without pixels, so a side of 0 becomes 1.
    m_Frame.reset(SDL_CreateTexture(m_Sdl.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    std::max(w, 1), std::max(h, 1)));
    if (!m_Frame) return false;
    // The frame replaces what the window held, whatever alpha the drawings left in it.
    SDL_SetTextureBlendMode(m_Frame.get(), SDL_BLENDMODE_NONE);
    return true;
}

void SdlRenderer::DrawFrame(Scene& scene) {
    const Vec2 screen = ScreenSize();
    // A GPU window draws into a texture first, so the frame can be read back after presenting.
    const bool toFrame = EnsureFrameTarget(screen);
    if (toFrame) SDL_SetRenderTarget(m_Sdl.get(), m_Frame.get());

    // Comes before the passes, so the pictures they ask for count as used in this frame.
    m_Textures->NewFrame();
    // A new scene's first frame: the last scene's pictures go before this one loads its own,
    // so two scenes' pictures are never held together.
    if (const int load = scene.Ctx().scenes().LoadCount(); load != m_DrawnLoad) {
        if (m_DrawnLoad >= 0) m_Textures->NewScene();
        m_DrawnLoad = load;
    }
    // m_Now holds the list from two frames ago after the last swap; the painter empties it before
    // recording.
    const Painter painter(m_Now, screen, m_Textures.get());
    const Camera* camera = Camera::Main(scene);
    // Without a camera the background is black and the world pass is skipped, while the canvases
    // and the immediate-mode pass still draw.
    painter.Clear(camera ? camera->background : Color{0.0f, 0.0f, 0.0f, 1.0f});
    if (camera) WorldPass::Draw(scene, *camera, painter, *m_Textures);
    CanvasPass::Draw(scene, painter, *m_Textures);
    // The queue is reset before the hooks fill it, and DrawGui reads it only after they have all
    // run.
    GetGui().BeginFrame(screen);
    RunGuiPass(scene);
    DrawGui(painter);
    // Must come before Replay: a frame in which nothing was drawn still needs its clear in the
    // list.
    painter.Finish();
    Replay();
    // Only after the replay, which compares the two lists; the one just shown becomes the base for
    // the next frame.
    std::swap(m_Last, m_Now);
    if (m_Options.mode == Mode::Window && !m_SoftwareWindow) {
        if (toFrame) {
            // The target goes back to the window before the copy, since a texture cannot be drawn
            // into itself. m_Frame keeps the pixels for Capture.
            SDL_SetRenderTarget(m_Sdl.get(), nullptr);
            SDL_RenderCopy(m_Sdl.get(), m_Frame.get(), nullptr, nullptr);
        }
        SDL_RenderPresent(m_Sdl.get());
    }
}

void SdlRenderer::Replay() {
    // The comparison needs these because a new texture can get a destroyed one's address, so equal
    // pointers in the two lists do not prove equal pixels.
    const std::vector<SDL_Texture*> renewed = m_Textures->TakeRetired();
    // Only a software surface keeps the last frame's pixels; a GPU's buffers come back stale.
    const bool keeps = m_Options.mode == Mode::Offscreen || m_SoftwareWindow;
    // No value means the whole screen is drawn; an empty list means that nothing changed and
    // nothing is drawn.
    std::optional<std::vector<SDL_Rect>> boxes;
    if (keeps && m_Options.redrawChangedOnly && !m_RedrawWhole)
        boxes = FrameDamage::Find(m_Last, m_Now, renewed);
    m_RedrawWhole = false;
    const SDL_Point size = m_Now.Screen();
    if (!boxes) {
        ReportRefused(m_Now.Replay(m_Sdl.get()));
        // Widened before multiplying, so the product cannot overflow an int; 1280 by 720 counts
        // 921600 pixels.
        m_Stats = {1, true, static_cast<long long>(size.x) * size.y};
        // A software window is shown here. An accelerated one is only flushed, as DrawFrame still
        // has to copy its texture and present.
        if (m_SoftwareWindow)
            SDL_RenderPresent(m_Sdl.get());
        else
            SDL_RenderFlush(m_Sdl.get());
        return;
    }
    m_Stats = {boxes->size(), false, 0};
    int refused = 0;
    for (const SDL_Rect& box : *boxes) {
        refused += m_Now.Replay(m_Sdl.get(), &box);
        m_Stats.pixels += static_cast<long long>(box.w) * box.h;
    }
    ReportRefused(refused);
    // SDL may hold drawings back in a batch, so they must reach the surface before its boxes are
    // pushed to the window.
    SDL_RenderFlush(m_Sdl.get());
    // Nothing changed: nothing to show either.
    if (m_SoftwareWindow && !boxes->empty())
        SDL_UpdateWindowSurfaceRects(m_Window.get(), boxes->data(),
                                     static_cast<int>(boxes->size()));
}

void SdlRenderer::ReportRefused(int refused) {
    if (refused == 0) return;
    // Once for each reason: a fault that refuses a drawing does so in every frame.
    const std::string why = SDL_GetError();
    // The count is not part of what is remembered, so the same reason with another number of
    // drawings stays silent.
    if (!m_Refusals.insert(why).second) return;
    Report("render: SDL refused " + std::to_string(refused) + " of a frame's drawings: " + why);
}

// Commands whose picture is missing or whose source box is empty are skipped, and the rest still
// draw in their order.
void SdlRenderer::DrawGui(const Painter& painter) {
    for (const Gui::Command* c : GetGui().DrawOrder()) {
        const TextureCache::View* pic = m_Textures->Picture(c->texture);
        if (!pic) continue;
        const SDL_Rect src = Painter::UvToSource(c->uv, pic->width, pic->height);
        if (src.w <= 0 || src.h <= 0) continue;
        // Gui boxes count from the top and Painter from the bottom: on a screen 720 high, a box at
        // y 10 with height 30 is handed over at 720 - 10 - 30 = 680.
        painter.Draw(pic->texture, &src, painter.FromTopLeft(c->box), c->tint);
    }
}

// The text is returned as a copy, so it stays valid after the cache drops its own.
std::optional<std::string> SdlRenderer::TextPicture(std::uint64_t serial) const {
    const std::string* text = m_Textures ? m_Textures->TextOf(serial) : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// Reads m_Frame where there is one, because an accelerated window's back buffer is undefined after
// presenting. Otherwise it reads the renderer's current target. The result has its bytes in R, G,
// B, A order on any machine.
UniqueSurface SdlRenderer::Capture() {
    const Vec2 screen = ScreenSize();
    const int w = static_cast<int>(screen.x);
    const int h = static_cast<int>(screen.y);
    UniqueSurface out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(m_Sdl.get());
    if (m_Frame) SDL_SetRenderTarget(m_Sdl.get(), m_Frame.get());
    const int read =
        SDL_RenderReadPixels(m_Sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    // The earlier target is restored before the result is checked, so a failed read does not leave
    // later drawing aimed at m_Frame.
    if (m_Frame) SDL_SetRenderTarget(m_Sdl.get(), previous);
    if (read != 0) return nullptr;
    return out;
}

bool SdlRenderer::Screenshot(const std::filesystem::path& file) {
    const UniqueSurface frame = Capture();
    if (!frame) {
        Report(std::string("render: cannot read the frame for ") + file.string() + ": " +
               SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(frame.get(), file.string().c_str()) != 0) {
        Report("render: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// The frame data is returned by value, so the caller keeps no pointer into the cache.
std::optional<SpriteFrame> SdlRenderer::FindSprite(std::string_view name) {
    const TextureCache::SpriteView* view = m_Textures->Sprite(name);
    if (!view) return std::nullopt;
    return view->frame;
}

}  // namespace kl
