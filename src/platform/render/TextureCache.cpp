/*
 * Turns picture files, sprite names and strings into SDL textures and keeps them for later frames.
 * Sprite and Picture lead to File, which loads through MakePicture; Text renders with a font from
 * Font. With the software renderer File also registers each picture in m_Sources, from which
 * Scaled, WidgetCopy, TurnedCopy and Bands derive cheaper ways to draw it; an empty or null answer
 * from these leaves the drawing to SDL. Ages are measured against m_Frame, so NewFrame has to run
 * between frames. Several tables use texture addresses as keys, so a texture goes through Retire
 * or EraseTurned before it is freed and its address can be reused.
 */
#include "platform/render/TextureCache.h"

#include "platform/render/FontFile.h"
#include "platform/render/OpaqueTexture.h"
#include "platform/render/PictureFile.h"
#include "platform/render/ScaledCopy.h"
#include "platform/render/TurnedPixels.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "platform/core/AssetFile.h"
#include "platform/core/Log.h"

namespace kl {
namespace {

// The format of every frame the renderers draw (offscreen surface, window frame texture).
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

/// `surface` is in kFrameFormat. With `fill` every pixel is made opaque first.
bool IsOpaque(SDL_Surface* surface, bool fill) {
    // Without `fill` the scan stops at the first pixel whose alpha is below 255. With it the
    // surface itself is changed and the answer is true, whatever the alpha was.
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if (fill)
                row[x] |= 0xff000000u;
            else if ((row[x] >> 24) != 0xffu)
                return false;
        }
    }
    return true;
}

/// A small picture white all over (read from the loaded file, whatever its format).
bool IsSolidWhite(SDL_Surface& loaded) {
    // The limit of 4096 pixels keeps this extra conversion and scan to small pictures.
    if (loaded.w * loaded.h > 64 * 64) return false;
    // One format lets a single comparison with 0xffffffff test colour and alpha together, also for
    // palette files.
    const UniqueSurface rgba(SDL_ConvertSurfaceFormat(&loaded, kFrameFormat, 0));
    if (!rgba) return false;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) +
                                                          y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x)
            if (row[x] != 0xffffffffu) return false;
    }
    return true;
}

/// The rows and columns of a rendered string (32 bits a pixel, as SDL_ttf's blended text) with
/// any ink.
void FindInk(const SDL_Surface& text, TextureCache::View& view) {
    // The bounds are half open: top and left are the first inked row and column, bottom and right
    // one past the last. Ink in rows 2 to 6 gives inkTop 2 and inkBottom 7. A string without ink,
    // such as spaces, leaves all four at zero, and so does a surface that is not 32 bits with
    // alpha.
    view.inkTop = view.inkBottom = view.inkLeft = view.inkRight = 0;
    if (text.format->BytesPerPixel != 4 || !text.format->Amask) return;
    const auto row = [&text](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(text.pixels) +
                                               y * text.pitch);
    };
    const Uint32 mask = text.format->Amask;
    const auto inked = [&](int y) {
        return std::any_of(row(y), row(y) + text.w, [mask](Uint32 p) { return (p & mask) != 0; });
    };
    int y = 0;
    while (y < text.h && !inked(y))
        ++y;
    if (y == text.h) return;
    view.inkTop = y;
    view.inkBottom = text.h;
    while (view.inkBottom > view.inkTop && !inked(view.inkBottom - 1))
        --view.inkBottom;
    // Starts at the far edge so that the first inked pixel pulls it in; inkRight starts at 0 and
    // grows. The loop visits the inked rows alone.
    view.inkLeft = text.w;
    for (y = view.inkTop; y < view.inkBottom; ++y) {
        const Uint32* pixels = row(y);
        for (int x = 0; x < text.w; ++x)
            if (pixels[x] & mask) {
                view.inkLeft = std::min(view.inkLeft, x);
                view.inkRight = std::max(view.inkRight, x + 1);
            }
    }
}

/// Gives the whole pages inside [at, at + bytes) back to the system: they read as zeros until
/// written again. False where that cannot be done.
bool PageOut(void* at, std::size_t bytes) {
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(at);
    // Rounds the start up and the end down, since a page shared with neighbouring memory must not
    // be cleared. With 4096-byte pages, 10000 bytes at address 5000 give first 8192 and last
    // 12288: one page.
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + bytes) / page * page;
    if (page == 0 || last <= first) return false;
    return madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0;
#else
    (void)at;
    (void)bytes;
    return false;
#endif
}

}  // namespace

namespace {

// Takes the first ".ttf" in the order AssetFile::List gives, as a path relative to the assets
// folder. An empty result is reported by Font when a text first needs it.
std::string FirstFont(const std::filesystem::path& assets) {
    std::vector<std::string> fonts;
    for (const auto& name : AssetFile::List(assets / "fonts"))
        if (std::filesystem::path(name).extension() == ".ttf") fonts.push_back("fonts/" + name);
    return fonts.empty() ? std::string() : fonts.front();
}

}  // namespace

// Manifest problems are reported and not fatal: the cache then works with whatever entries were
// good.
TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetsDir, Log* log,
                           std::size_t textCapacity, std::size_t textBytes, std::size_t turnedBytes)
    : m_Renderer(renderer),
      m_Assets(std::move(assetsDir)),
      m_Log(log),
      m_TextCapacity(std::max<std::size_t>(textCapacity, 1)),
      m_TextBudget(textBytes),
      m_TurnedBudget(turnedBytes) {
    std::vector<std::string> problems;
    m_Manifest = SpriteManifest::Load(m_Assets / "sprites" / "manifest.json", problems);
    for (const auto& p : problems)
        Report(p);
    m_DefaultFont = FirstFont(m_Assets);
    SDL_RendererInfo info{};
    // Decides which road File and MakePicture take. While it is false m_Sources stays empty, and
    // the scaled, turned and banded drawing is refused.
    m_Software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::~TextureCache() = default;

std::filesystem::path TextureCache::Resolve(std::string_view file) const {
    const std::filesystem::path p(file);
    return p.is_absolute() ? p : m_Assets / p;
}

void TextureCache::Report(const std::string& problem) {
    // Each distinct text is logged once, so a picture that fails on every frame does not flood the
    // log.
    if (!m_Reported.insert(problem).second) return;
    if (m_Log)
        m_Log->Write("render: " + problem);
    else
        SDL_Log("render: %s", problem.c_str());
}

// Gives the loaded picture for a path, tint and opaque flag, loading it on the first ask. The
// returned View lives inside the m_Pictures slot, and m_SlotOf and the sprites keep its address,
// so the container must not move its elements. The pointer is good until DropUnusedPictures erases
// the slot.
const TextureCache::View* TextureCache::File(std::string_view file, Color tint, bool opaque) {
    const std::string path = Resolve(file).string();
    const bool tinted = tint.r != 1.0f || tint.g != 1.0f || tint.b != 1.0f;
    // The same file under another tint or opaque flag is another texture, so both go into the key:
    // "x.png|tint 0.500000 1.000000 1.000000|opaque". An untinted, plain picture is keyed by its
    // path alone.
    std::string key = tinted ? path + "|tint " + std::to_string(tint.r) + " " +
                                   std::to_string(tint.g) + " " + std::to_string(tint.b)
                             : path;
    if (opaque) key += "|opaque";
    if (const auto it = m_Pictures.find(key); it != m_Pictures.end()) {
        it->second.used = m_Frame;
        // A slot without a texture records a load that failed. It answers null from here on,
        // without touching the disk again.
        return it->second.view.texture ? &it->second.view : nullptr;
    }
    // The slot is made before loading, so that each failing return below leaves that record
    // behind.
    PictureSlot& slot = m_Pictures[key];
    slot.used = m_Frame;
    std::string error;
    const UniqueSurface surface = PictureFile::Load(path, error);
    if (!surface) {
        Report("cannot load picture " + error);
        return nullptr;
    }
    bool opaqueNow = false;
    slot.owner = MakePicture(*surface, tint, tinted, opaque, path, opaqueNow);
    // An opaque picture takes the frame's own format where that has no alpha channel, so copying
    // it to the frame needs no change of pixel format. If the conversion fails, Converted hands
    // back the texture it was given.
    if (slot.owner && opaqueNow && m_Software && m_OpaqueFormat != kFrameFormat)
        slot.owner = Converted(std::move(slot.owner), surface->w, surface->h, m_OpaqueFormat);
    if (!slot.owner) return nullptr;
    SDL_SetTextureBlendMode(slot.owner.get(), SDL_BLENDMODE_BLEND);
    // Opaque pictures (the backdrops) are copied without blending: the software renderer's
    // blending of a full-screen picture costs more than the rest of the frame.
    if (opaqueNow) MarkOpaque(slot.owner.get());
    // Tested on the loaded file, whose pixels do not carry the tint; a tinted picture is therefore
    // left out.
    if (opaqueNow && !tinted && IsSolidWhite(*surface)) MarkSolidWhite(slot.owner.get());
    SDL_SetTextureScaleMode(slot.owner.get(),
                            m_Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    slot.view = {slot.owner.get(), surface->w, surface->h};
    // Lets Sprite get from the view it holds to the slot whose `used` it has to refresh.
    m_SlotOf[&slot.view] = &slot;
    if (m_Software) {
        // Being listed here is what makes a texture eligible for Scaled, WidgetCopy, TurnedCopy
        // and Bands.
        Source& source = m_Sources[slot.owner.get()];
        source.needed = m_Frame;
        // Large opaque pictures may give up their pixels while a scaled copy stands in for them;
        // NewFrame decides when. The path, tint and flags are kept because Need must be able to
        // build the same pixels again.
        source.setAsideable = opaqueNow && static_cast<std::size_t>(surface->w) *
                                                   static_cast<std::size_t>(surface->h) * 4 >=
                                               kSetAsideBytes;
        if (source.setAsideable) {
            source.path = path;
            source.tint = tint;
            source.tinted = tinted;
            source.opaque = opaque;
        }
    }
    return &slot.view;
}

// File applies the format while loading, so this has to be set before the first picture: ones
// already loaded keep the format they have. Formats other than RGB888 fall back to kFrameFormat,
// which means no conversion.
void TextureCache::SetFrameFormat(Uint32 format) {
    // The same channels in the same places, only without the alpha.
    m_OpaqueFormat = format == SDL_PIXELFORMAT_RGB888 ? format : kFrameFormat;
}

// Takes ownership of a kFrameFormat texture and returns it in `format`, or returns it unchanged
// when a step fails, so the picture is not lost. The source must be a streaming texture, as others
// cannot be locked; MakePicture makes such textures in software mode.
UniqueTexture TextureCache::Converted(UniqueTexture texture, int width, int height, Uint32 format) {
    UniqueTexture made(
        SDL_CreateTexture(m_Renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0;
    int toPitch = 0;
    if (!made || SDL_LockTexture(texture.get(), nullptr, &from, &fromPitch) != 0) return texture;
    bool done = false;
    if (SDL_LockTexture(made.get(), nullptr, &to, &toPitch) == 0) {
        done = SDL_ConvertPixels(width, height, kFrameFormat, from, fromPitch, format, to,
                                 toPitch) == 0;
        SDL_UnlockTexture(made.get());
    }
    SDL_UnlockTexture(texture.get());
    return done ? std::move(made) : std::move(texture);
}

// Makes the texture of a loaded file in kFrameFormat with the tint baked in, and sets `opaqueNow`
// to whether its pixels are opaque. Null after reporting the reason. The blend and colour modes of
// `loaded` may be changed. Both File and Need load through here, so that pixels restored later
// match the first load.
UniqueTexture TextureCache::MakePicture(SDL_Surface& loaded, Color tint, bool tinted, bool opaque,
                                        const std::string& path, bool& opaqueNow) {
    // SDL blits a palette picture with a colour modulation only from a true-colour copy.
    UniqueSurface widened;
    if (tinted && loaded.format->BytesPerPixel == 1) {
        widened.reset(SDL_ConvertSurfaceFormat(&loaded, kFrameFormat, 0));
        if (!widened) {
            Report("cannot make a texture of " + path + ": " + SDL_GetError());
            return nullptr;
        }
    }
    SDL_Surface& from = widened ? *widened : loaded;
    // One blit converts to the frame's format and, with a colour modulation, bakes the tint.
    SDL_SetSurfaceBlendMode(&from, SDL_BLENDMODE_NONE);
    if (tinted) {
        // A tint of 0.5 becomes 128, and a channel of 200 then comes out at about 100.
        const auto byte = [](float c) { return static_cast<Uint8>(std::lround(c * 255.0f)); };
        SDL_SetSurfaceColorMod(&from, byte(tint.r), byte(tint.g), byte(tint.b));
    }
    UniqueTexture texture;
    UniqueSurface pixels;  // in the frame's format: the locked texture's own, or a copy
    if (m_Software) {
        // The software renderer's texture is a surface already: written in place, and read
        // in place by Scaled, so the picture is held once.
        texture.reset(SDL_CreateTexture(m_Renderer, kFrameFormat, SDL_TEXTUREACCESS_STREAMING,
                                        loaded.w, loaded.h));
        void* at = nullptr;
        int pitch = 0;
        if (texture && SDL_LockTexture(texture.get(), nullptr, &at, &pitch) == 0) {
            // This surface borrows the locked pixels and does not own them, so the texture must
            // stay locked until the blit and the opacity scan are over.
            pixels.reset(SDL_CreateRGBSurfaceWithFormatFrom(at, loaded.w, loaded.h, 32, pitch,
                                                            kFrameFormat));
            if (!pixels) SDL_UnlockTexture(texture.get());
        }
    } else {
        pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, loaded.w, loaded.h, 32, kFrameFormat));
    }
    const bool drawn = pixels && SDL_BlitSurface(&from, nullptr, pixels.get(), nullptr) == 0;
    // Comes before the unlock and before the upload below, because filling the alpha writes to
    // these pixels.
    if (drawn) opaqueNow = IsOpaque(pixels.get(), opaque);
    if (m_Software) {
        // Matches the lock above; when the wrapping surface could not be made, the texture was
        // unlocked there already.
        if (pixels) SDL_UnlockTexture(texture.get());
    } else if (drawn) {
        texture.reset(SDL_CreateTextureFromSurface(m_Renderer, pixels.get()));
    }
    if (!drawn || !texture) {
        Report("cannot make a texture of " + path + ": " + SDL_GetError());
        return nullptr;
    }
    return texture;
}

namespace {

// Parts of one picture whose rows Bands remembers (a panel has nine).
constexpr std::size_t kRowsKept = 16;
// A large picture drawn this small (under this many pixels) is not worth a copy of its own.
constexpr int kMinScaledArea = 24 * 24;
// Also keeps int products in range: 8192 × 8192 is 67,108,864 pixels.
constexpr int kMaxScaledSide = 8192;

}  // namespace

// Gives a texture that already has the asked size: the picture itself, a copy from m_Small, or the
// one copy kept for each mirroring. Null tells the caller to let SDL scale the picture. A small
// copy has the tint multiplied in and `tint` is then reset, so the caller must draw with the value
// it finds afterwards; the other results leave the tint to the caller. A part cannot be combined
// with mirroring.
SDL_Texture* TextureCache::Scaled(SDL_Texture* texture, int width, int height, bool flipX,
                                  bool flipY, const SDL_Rect* part, SDL_Color* tint) {
    if (!m_Software || width <= 0 || height <= 0 || width > kMaxScaledSide ||
        height > kMaxScaledSide || (part && (flipX || flipY)))
        return nullptr;
    // An empty rectangle stands for the whole picture, so that slots can compare parts without a
    // null case.
    const SDL_Rect asked = part ? *part : SDL_Rect{0, 0, 0, 0};
    const auto it = m_Sources.find(texture);
    if (it == m_Sources.end()) return nullptr;
    // Anything but the kept copy reads or draws the picture's own pixels.
    if (const ScaledSlot& kept = it->second.scaled[(flipX ? 1 : 0) | (flipY ? 2 : 0)];
        !kept.texture || kept.width != width || kept.height != height ||
        !SDL_RectEquals(&kept.part, &asked))
        Need(texture, it->second);
    int sourceWidth = 0;
    int sourceHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &sourceWidth, &sourceHeight) != 0)
        return nullptr;
    // A small picture is often drawn at many sizes at once (a trail, particles): each size is
    // kept, where SDL would scale each drawing through a temporary picture.
    if (!part && ScaledCopies::Small(sourceWidth, sourceHeight, width, height)) {
        const SDL_Color modulate = tint ? *tint : kNoTint;
        if (sourceWidth == width && sourceHeight == height && !flipX && !flipY && IsWhite(modulate))
            return texture;
        // The copies differ by tint as well as by size and mirroring, so a fading trail takes one
        // for each colour it passes through.
        SDL_Texture* copy =
            CopyFrom(m_Small, texture, nullptr, width, height, flipX, flipY, modulate);
        if (copy && tint) *tint = kNoTint;
        return copy;
    }
    // 24 × 24 is 576 pixels: 30 × 19 is left to SDL, 30 × 20 may get a copy.
    if (width * height < kMinScaledArea) return nullptr;
    if (part && (part->x < 0 || part->y < 0 || part->w <= 0 || part->h <= 0 ||
                 part->x + part->w > sourceWidth || part->y + part->h > sourceHeight))
        return nullptr;
    if (sourceWidth == width && sourceHeight == height && !flipX && !flipY && !part) return texture;
    ScaledSlot& slot = it->second.scaled[(flipX ? 1 : 0) | (flipY ? 2 : 0)];
    if (slot.texture && slot.width == width && slot.height == height &&
        SDL_RectEquals(&slot.part, &asked)) {
        // Stamps the copy as drawn. NewFrame reads this to set the original's pixels aside, and
        // the two-sizes test below reads it to avoid replacing a copy in use.
        slot.frame = m_Frame;
        return slot.texture.get();
    }
    // The copy at the steady size stays for when the zoom ends.
    if (m_WorldZooming) return nullptr;
    // Trace for one picture: the first ask at 300 × 200 is noted and gives null, and the second
    // makes the copy. A change to 310 × 200 gives null once, as the size does not hold yet; the
    // next ask at 310 replaces the copy, unless the old one was drawn in that same frame.
    const bool first = slot.askedWidth == 0;
    const bool holds = slot.askedWidth == width && slot.askedHeight == height &&
                       SDL_RectEquals(&slot.askedPart, &asked);
    slot.askedWidth = width;
    slot.askedHeight = height;
    slot.askedPart = asked;
    // A picture's first draw makes no copy, so the first picture comes sooner; a size still
    // changing is scaled as it is drawn.
    if (first || (slot.texture && !holds)) return nullptr;
    // Two sizes in one frame (two players' shadows): the copy this frame already drew stays,
    // the other size is scaled as drawn.
    if (slot.texture && slot.frame == m_Frame) return nullptr;

    // Goes first: Retire drops the turned copies made from this address, which the new copy may be
    // given again.
    if (slot.texture) Retire(slot.texture.get());
    slot.texture.reset();  // the old size goes before the new one takes its memory
    slot.texture = MakeScaledCopy(m_Renderer, texture, part, width, height, flipX, flipY);
    // The stale width and height do no harm after a failure, since the slot is matched only while
    // it has a texture.
    if (!slot.texture) return nullptr;
    slot.width = width;
    slot.height = height;
    slot.part = asked;
    slot.frame = m_Frame;
    return slot.texture.get();
}

// Mixes in the fields one after another, so that swapped centre coordinates or another flip land
// elsewhere. A field that joins the comparison of TurnedKey should be mixed in here too.
std::size_t TextureCache::TurnedKeyHash::operator()(const TurnedKey& k) const {
    std::size_t h = std::hash<const void*>()(k.scaled);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<double>()(k.angle));
    mix(std::hash<float>()(k.centreX));
    mix(std::hash<float>()(k.centreY));
    mix(std::hash<int>()(k.flip));
    return h;
}

// Notes that `texture` is about to be freed, or has just been dropped, and forgets what was
// derived from it. The address serves as a key and is not read through, and ownership stays with
// the caller.
void TextureCache::Retire(SDL_Texture* texture) {
    m_Retired.push_back(texture);
    // Most retired copies were never turned (a trail's dots): nothing to look through.
    if (m_TurnSources.erase(texture) == 0) return;
    std::erase_if(m_TurnAsked, [texture](const auto& a) { return a.first.scaled == texture; });
    // Its turned copies cannot be asked for again (a new texture may take the address); one
    // drawn in this frame stays until the frame is done.
    for (auto it = m_Turned.begin(); it != m_Turned.end();) {
        if (!it->listed || it->key.scaled != texture) {
            ++it;
        } else if (it->frame == m_Frame) {
            // Leaves the index at once, so no lookup can find it, but keeps the texture for the
            // drawings that already name it. m_Unlisted tells NewFrame that there is something to
            // sweep.
            m_TurnedIndex.erase(it->key);
            it->listed = false;
            ++m_Unlisted;
            ++it;
        } else {
            it = EraseTurned(it);
        }
    }
}

// The one place where a turned copy is freed while the cache runs: it keeps the index, m_Unlisted
// and m_TurnedBytes in step with the list. The index entry goes first because its key lives in the
// node. Returns the iterator after the erased one.
std::list<TextureCache::TurnedEntry>::iterator TextureCache::EraseTurned(
    std::list<TurnedEntry>::iterator it) {
    if (it->listed)
        m_TurnedIndex.erase(it->key);
    else
        --m_Unlisted;
    m_TurnedBytes -= it->bytes;
    m_Retired.push_back(it->texture.get());
    return m_Turned.erase(it);
}

// Walks from the least recently used end until the total fits the budget. Copies drawn in the
// current frame are passed over, so the total can stay above the budget until a later call.
void TextureCache::DropTurned() {
    for (auto it = m_Turned.end(); m_TurnedBytes > m_TurnedBudget && it != m_Turned.begin();) {
        --it;
        if (it->frame != m_Frame) it = EraseTurned(it);
    }
}

// Frees pictures not asked for during the last `frames` frames, with what was derived from them.
// With 100 frames, a picture last used in frame 50 is kept at frame 150 and dropped from 151 on.
// Slots of failed loads have no owner and stay, so that the failure is remembered.
void TextureCache::DropUnusedPictures(unsigned frames) {
    std::vector<SDL_Texture*> dropped;
    for (auto it = m_Pictures.begin(); it != m_Pictures.end();) {
        PictureSlot& slot = it->second;
        if (!slot.owner || slot.used + frames >= m_Frame) {
            ++it;
            continue;
        }
        SDL_Texture* texture = slot.owner.get();
        // These sprites point at the view inside the slot. Without them the next Sprite call looks
        // the name up and loads the picture afresh.
        std::erase_if(m_Sprites, [&slot](const auto& s) { return s.second.picture == &slot.view; });
        const auto source = m_Sources.find(texture);
        if (source != m_Sources.end())
            for (ScaledSlot& scaled : source->second.scaled)
                if (scaled.texture) dropped.push_back(scaled.texture.get());
        m_Small.Forget(texture, dropped);
        m_Widgets.Forget(texture, dropped);
        dropped.push_back(texture);
        // Done while the picture still owns its texture. Only after this are the source, the
        // view's entry and the slot erased, in that order, since each is found through the one
        // that goes later.
        for (SDL_Texture* t : dropped)
            Retire(t);
        dropped.clear();
        if (source != m_Sources.end()) m_Sources.erase(source);  // its scaled copies go too
        m_SlotOf.erase(&slot.view);
        it = m_Pictures.erase(it);
    }
}

// The world counts as zooming when its scale differs from that of the previous call; the first
// call never does. Scales of 40, 40, 42, 42 give false, false, true, false. While it is true,
// Scaled and TurnedCopy still hand out matching copies but make no new large or turned ones.
void TextureCache::BeginWorld(float pixelsPerUnit) {
    m_WorldZooming = m_WorldScale > 0.0f && pixelsPerUnit != m_WorldScale;
    m_WorldScale = pixelsPerUnit;
}

// To be called before a picture's own pixels are drawn or read, as they may have been set aside.
// Textures that are not in m_Sources, such as texts, are ignored.
void TextureCache::NeedPixels(SDL_Texture* texture) {
    if (const auto it = m_Sources.find(texture); it != m_Sources.end()) Need(texture, it->second);
}

// Marks the picture's own pixels as used in this frame, which keeps NewFrame from setting them
// aside, and loads them again if they are gone.
void TextureCache::Need(SDL_Texture* texture, Source& source) {
    source.needed = m_Frame;
    if (!source.setAside) return;
    source.setAside = false;
    // Loaded as File loads it, then written into the same texture: every drawing and copy
    // that names it stays valid.
    std::string error;
    const UniqueSurface surface = PictureFile::Load(source.path, error);
    bool opaqueNow = false;
    UniqueTexture again = surface ? MakePicture(*surface, source.tint, source.tinted, source.opaque,
                                                source.path, opaqueNow)
                                  : nullptr;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, &format, nullptr, &width, &height);
    // The existing texture may have been converted when it was first loaded. Its real format is
    // asked for, because that conversion can also have failed.
    if (again && format != kFrameFormat) again = Converted(std::move(again), width, height, format);
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0;
    int toPitch = 0;
    int againWidth = 0;
    int againHeight = 0;
    Uint32 againFormat = SDL_PIXELFORMAT_UNKNOWN;
    if (again) SDL_QueryTexture(again.get(), &againFormat, nullptr, &againWidth, &againHeight);
    // The file can have changed on disk since the first load. Size and format must match before
    // rows are copied over the old ones.
    if (!again || againWidth != width || againHeight != height || againFormat != format ||
        SDL_LockTexture(again.get(), nullptr, &from, &fromPitch) != 0) {
        source.setAsideable = false;  // drawn as it reads now, not tried every frame
        Report(surface ? "cannot load picture " + source.path + " again: it is not what it was"
                       : "cannot load picture again " + error);
        return;
    }
    if (SDL_LockTexture(texture, nullptr, &to, &toPitch) == 0) {
        // Row by row, since the two pitches may differ. Both formats used here take 4 bytes a
        // pixel.
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<Uint8*>(to) + y * toPitch,
                        static_cast<const Uint8*>(from) + y * fromPitch,
                        static_cast<std::size_t>(width) * 4);
        SDL_UnlockTexture(texture);
    }
    SDL_UnlockTexture(again.get());
}

// Gives the pixel memory back but keeps the texture, its address and its settings. Locking is how
// the address of the software texture's pixels is found. Where PageOut cannot do it, setAside
// stays false and the pixels are still there.
void TextureCache::SetAside(SDL_Texture* texture, Source& source) {
    void* pixels = nullptr;
    int pitch = 0;
    int height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &height) != 0 ||
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return;
    source.setAside =
        PageOut(pixels, static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height));
    SDL_UnlockTexture(texture);
}

void TextureCache::NewFrame() {
    // Raised first: from here on the frame just drawn is m_Frame - 1, and its copies may be
    // dropped. At frame 10, a picture is set aside when its own pixels were last needed in frame 8
    // or before and one of its scaled copies was drawn in frame 9.
    ++m_Frame;
    // Pictures drawn only through their kept copy in the frame just drawn give their pixels
    // back: that frame is replayed, and this one has not named them yet.
    for (auto& [texture, source] : m_Sources)
        if (source.setAsideable && !source.setAside && source.needed + 1 < m_Frame &&
            std::any_of(
                std::begin(source.scaled), std::end(source.scaled),
                [this](const ScaledSlot& s) { return s.texture && s.frame + 1 == m_Frame; }))
            SetAside(texture, source);
    // The walk over the pictures is spread out, so an idle one can outlive kPictureFrames by up to
    // 29 frames.
    if (m_Frame % 30 == 0) DropUnusedPictures(kPictureFrames);
    std::vector<SDL_Texture*> idle;
    m_Small.NewFrame(idle);
    m_Widgets.NewFrame(idle);
    for (SDL_Texture* t : idle)
        Retire(t);
    // Frees the copies Retire had to keep for the frame now finished. The count ends the walk as
    // soon as the last one is gone, and skips it when there are none.
    for (auto it = m_Turned.begin(); m_Unlisted > 0 && it != m_Turned.end();)
        it = it->listed ? std::next(it) : EraseTurned(it);
    DropTurned();
}

// Finds or makes `scaled` turned by `angle` degrees about `centre`, ready for a plain copy into
// the returned box. An empty result means the caller lets SDL turn it. `scaled` is either
// `picture` itself or a copy made from it. The returned angle is the rounded one the pixels were
// made with.
TextureCache::Turned TextureCache::TurnedCopy(SDL_Texture* picture, SDL_Texture* scaled,
                                              double angle, SDL_FPoint centre, int flip) {
    if (!m_Software || !picture || !scaled || IsMarkedOpaque(scaled)) return {};
    const auto source = m_Sources.find(picture);
    if (source == m_Sources.end()) return {};
    // Only an unscaled picture is read here; a scaled copy has pixels of its own.
    if (scaled == picture) Need(picture, source->second);
    int width = 0;
    int height = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (SDL_QueryTexture(scaled, nullptr, nullptr, &width, &height) != 0 || width <= 0 ||
        height <= 0 || SDL_GetTextureBlendMode(scaled, &blend) != 0 || blend != SDL_BLENDMODE_BLEND)
        return {};
    // Accepts just the copies whose end is announced through Retire. A turned copy kept under any
    // other address could later be found for an unrelated texture.
    if (scaled != picture &&
        std::none_of(std::begin(source->second.scaled), std::end(source->second.scaled),
                     [scaled](const ScaledSlot& s) { return s.texture.get() == scaled; }) &&
        !m_Small.Contains(scaled))
        return {};
    // The step moves the pixel farthest from the centre by at most kTurnError.
    double reach = 1.0;
    for (const float x : {0.0f, static_cast<float>(width)})
        for (const float y : {0.0f, static_cast<float>(height)})
            reach = std::max(reach, std::hypot(static_cast<double>(x - centre.x),
                                               static_cast<double>(y - centre.y)));
    // Rounding is off by at most half a step, which is kTurnError / reach radians. At a distance
    // of `reach` that moves a pixel by kTurnError: with a reach of 100 the step is 0.02 ×
    // kTurnError radians. Larger pictures therefore get finer steps, and nearby angles share a
    // copy.
    const double step = 2.0 * kTurnError / reach * (180.0 / 3.14159265358979323846);
    // Refuses infinite and NaN angles, and ones so many steps away that a double could barely tell
    // neighbouring steps apart.
    if (!std::isfinite(angle) || std::abs(angle / step) > 1e15) return {};
    // Quarter turns stay exact: SDL turns those pixel for pixel.
    const double rounded = std::fmod(angle, 90.0) == 0.0 ? angle : std::round(angle / step) * step;
    const TurnedKey key{scaled, rounded, centre.x, centre.y, flip};
    if (const auto it = m_TurnedIndex.find(key); it != m_TurnedIndex.end()) {
        it->second->frame = m_Frame;
        // Splicing moves the node to the front without invalidating the iterator kept in the
        // index.
        m_Turned.splice(m_Turned.begin(), m_Turned, it->second);
        return {it->second->texture.get(), it->second->box, rounded};
    }
    // A zooming world's turns are of passing sizes: not remembered, not kept.
    if (m_WorldZooming) return {};
    // Made when the angle has come back often (a limb at rest or swinging slowly): one asked
    // for once or twice (a ball rolling on, a running stride) is turned as drawn.
    TurnedKey pose = key;
    // With the angle cleared, the different angles of one picture, centre and flip share a single
    // record of recent asks.
    pose.angle = 0.0;
    TurnAsked& asked = m_TurnAsked[pose];
    // Retire skips its search for textures not in this set, so the entry must exist before a
    // turned copy is made.
    m_TurnSources.insert(scaled);
    // The present ask counts too, hence the + 1. Angles are compared exactly, which works because
    // they were rounded to steps. When the copy is not due yet, the angle overwrites the oldest
    // one in the ring.
    const auto seen = std::count(asked.angles.begin(), asked.angles.end(), rounded);
    if (static_cast<std::size_t>(seen) + 1 < kTurnAsks) {
        asked.angles[asked.next] = rounded;
        asked.next = (asked.next + 1) % asked.angles.size();
        return {};
    }
    return MakeTurned(key, width, height, rounded);
}

// Draws the turned copy and puts it at the front of the list. It returns an empty result when the
// copy would be too large or SDL fails, and nothing is then kept.
TextureCache::Turned TextureCache::MakeTurned(const TurnedKey& key, int width, int height,
                                              double angle) {
    SDL_Texture* scaled = key.scaled;
    const SDL_FPoint centre{key.centreX, key.centreY};
    // Around the turned box, a pixel wider on every side than SDL's own turned picture.
    const double radians = angle * (3.14159265358979323846 / 180.0);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    double x0 = 1e300;
    double y0 = 1e300;
    double x1 = -1e300;
    double y1 = -1e300;
    for (const double x : {0.0, static_cast<double>(width)})
        for (const double y : {0.0, static_cast<double>(height)}) {
            const double dx = x - centre.x;
            const double dy = y - centre.y;
            const double tx = centre.x + dx * c - dy * s;
            const double ty = centre.y + dx * s + dy * c;
            x0 = std::min(x0, tx);
            y0 = std::min(y0, ty);
            x1 = std::max(x1, tx);
            y1 = std::max(y1, ty);
        }
    // A 10 × 4 picture turned by 90 degrees about (5, 2) covers x from 3 to 7 and y from -3 to 7.
    // With the margin the box is at (2, -4) and measures 6 × 12.
    const SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                       static_cast<int>(std::ceil(x1) - std::floor(x0)) + 2,
                       static_cast<int>(std::ceil(y1) - std::floor(y0)) + 2};
    const std::size_t bytes =
        static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h) * sizeof(Uint32);
    // One copy may take a quarter of the budget at most, so that a single big picture does not
    // push out the many small ones.
    if (box.w <= 0 || box.h <= 0 || box.w > kMaxScaledSide || box.h > kMaxScaledSide ||
        bytes > m_TurnedBudget / 4)
        return {};
    // SDL's own turned picture, written straight into the copy: SDL would make it in a
    // picture of its own and copy it over through a mask, in three passes.
    const SDL_Rect sdlBox = TurnedPixels::Box(width, height, angle, centre);
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(scaled, &mode);
    UniqueTexture made(
        SDL_CreateTexture(m_Renderer, kFrameFormat, SDL_TEXTUREACCESS_STREAMING, box.w, box.h));
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0;
    int toPitch = 0;
    if (!made || SDL_LockTexture(scaled, nullptr, &from, &fromPitch) != 0) return {};
    bool written = false;
    if (SDL_LockTexture(made.get(), nullptr, &to, &toPitch) == 0) {
        // Reading as kFrameFormat fits pictures from File: those converted to another format are
        // also marked opaque, and TurnedCopy refuses these.
        const UniqueSurface source(
            SDL_CreateRGBSurfaceWithFormatFrom(from, width, height, 32, fromPitch, kFrameFormat));
        const UniqueSurface turned(
            SDL_CreateRGBSurfaceWithFormatFrom(to, box.w, box.h, 32, toPitch, kFrameFormat));
        if (source && turned) {
            // A new texture's pixels are undefined, and the corners outside the turned picture
            // have to be transparent.
            for (int y = 0; y < box.h; ++y)
                std::memset(static_cast<Uint8*>(to) + y * toPitch, 0,
                            static_cast<std::size_t>(box.w) * sizeof(Uint32));
            // SDL's box lies inside the wider one, so the picture is written at the difference of
            // their corners.
            written = TurnedPixels::Write(*source, *turned, {sdlBox.x - box.x, sdlBox.y - box.y},
                                          angle, centre, key.flip, mode != SDL_ScaleModeNearest);
        }
        SDL_UnlockTexture(made.get());
    }
    SDL_UnlockTexture(scaled);
    if (!written) return {};
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);

    m_Turned.push_front(TurnedEntry{key, std::move(made), box, bytes, m_Frame, true});
    m_TurnedIndex[key] = m_Turned.begin();
    m_TurnedBytes += bytes;
    // Taken before DropTurned. The new copy carries the current frame, so that call passes over
    // it.
    const Turned turned{m_Turned.front().texture.get(), box, angle};
    DropTurned();
    return turned;
}

// For a part whose rows are each one opaque colour, such as a vertical gradient, gives the scaled
// and tinted result as runs of equal rows, which can be filled instead of copied. The runs add up
// to `height`. Empty means the part has to be drawn as a picture. Translucent tints are refused,
// because the bands are opaque.
std::vector<TextureCache::Band> TextureCache::Bands(SDL_Texture* texture, const SDL_Rect& part,
                                                    int height, SDL_Color tint) {
    const auto source = m_Sources.find(texture);
    // Ahead of the refusals, since the caller then draws the picture's own pixels.
    if (source != m_Sources.end()) Need(texture, source->second);
    if (!m_Software || tint.a != 255 || height <= 0 || height > kMaxScaledSide || part.w < 2 ||
        part.h <= 0 || source == m_Sources.end())
        return {};
    int width = 0;
    int tall = 0;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    if (SDL_QueryTexture(texture, &format, nullptr, &width, &tall) != 0 || part.x < 0 ||
        part.y < 0 || part.x + part.w > width || part.y + part.h > tall)
        return {};
    auto& known = source->second.rows;
    auto it = std::find_if(known.begin(), known.end(), [&part](const Source::Rows& k) {
        return SDL_RectEquals(&k.part, &part);
    });
    // A part known not to be alike answers with its empty bands at any height and tint. An alike
    // part matches just the height and tint its bands were computed for; otherwise they are
    // computed again without repeating the scan.
    if (it != known.end() && (!it->alike || (it->height == height && it->tint.r == tint.r &&
                                             it->tint.g == tint.g && it->tint.b == tint.b)))
        return it->bands;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return {};
    const auto row = [&](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch) +
               part.x;
    };
    if (it == known.end()) {
        // A part that changes every frame (a filling bar) is not remembered for ever.
        if (known.size() >= kRowsKept) known.clear();
        // Checks the first pixel's alpha and then that the whole row equals it, which covers the
        // alpha of the others. The scan ends at the first row that fails.
        bool alike = true;
        for (int y = part.y; alike && y < part.y + part.h; ++y) {
            const Uint32* r = row(y);
            const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(format) || (r[0] >> 24) == 0xffu;
            alike = opaque && std::all_of(r, r + part.w, [r](Uint32 p) { return p == r[0]; });
        }
        // Failures are remembered as well, to spare the scan next time. Height 0 matches no
        // request, so the bands of an alike part are still to be computed.
        known.push_back({part, alike, 0, {}, {}});
        it = std::prev(known.end());
        if (!alike) {
            SDL_UnlockTexture(texture);
            return {};
        }
    }
    // The part's first two columns scaled as SDL scales the whole part: alike columns give
    // the rows of the whole.
    std::vector<Uint32> column(static_cast<std::size_t>(2 * height));
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &mode);
    const SDL_Rect pair{part.x, part.y, 2, part.h};
    const UniqueSurface from(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, tall, 32, pitch, format));
    // Two pixels of 4 bytes make the pitch of 8.
    const UniqueSurface to(
        SDL_CreateRGBSurfaceWithFormatFrom(column.data(), 2, height, 32, 8, format));
    const int done = !from || !to ? -1
                     : mode == SDL_ScaleModeNearest
                         ? SDL_SoftStretch(from.get(), &pair, to.get(), nullptr)
                         : SDL_SoftStretchLinear(from.get(), &pair, to.get(), nullptr);
    SDL_UnlockTexture(texture);
    // The remembered height and tint are not updated yet, so a failed stretch is tried again on
    // the next ask.
    if (done != 0) return {};
    // Tinted as SDL's modulated copy computes it: each channel times the tint over 255.
    const auto times = [](Uint32 channel, Uint8 by) {
        // The division drops the fraction: 200 by 128 is 25600 / 255, giving 100. The mask picks
        // one channel out of the shifted pixel.
        return static_cast<Uint8>((channel & 0xffu) * by / 255u);
    };
    std::vector<Band>& bands = it->bands;
    bands.clear();
    it->height = height;
    it->tint = tint;
    for (int y = 0; y < height; ++y) {
        const Uint32 p = column[static_cast<std::size_t>(2 * y)];
        const SDL_Color c{times(p >> 16, tint.r), times(p >> 8, tint.g), times(p, tint.b), 255};
        // Equal neighbours are merged: rows of red, red, blue become a band of 2 and a band of 1.
        if (!bands.empty() && bands.back().color.r == c.r && bands.back().color.g == c.g &&
            bands.back().color.b == c.b)
            ++bands.back().rows;
        else
            bands.push_back({1, c});
    }
    return bands;
}

// Like Scaled, but through m_Widgets, where a part may also be mirrored and tinted, and a copy is
// made on the first ask. On success `tint` has been multiplied in and is reset, so that it is not
// applied twice. Null leaves the drawing, and the tint, to the caller.
SDL_Texture* TextureCache::WidgetCopy(SDL_Texture* texture, const SDL_Rect* source, int width,
                                      int height, bool flipX, bool flipY, SDL_Color& tint) {
    // Done before the refusals: after a null result the caller draws from the picture itself.
    NeedPixels(texture);
    if (!m_Software || width <= 0 || height <= 0 || !m_Sources.contains(texture)) return nullptr;
    int sourceWidth = 0;
    int sourceHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &sourceWidth, &sourceHeight) != 0)
        return nullptr;
    const SDL_Rect whole{0, 0, sourceWidth, sourceHeight};
    const SDL_Rect part = source ? *source : whole;
    if (part.x < 0 || part.y < 0 || part.w <= 0 || part.h <= 0 || part.x + part.w > sourceWidth ||
        part.y + part.h > sourceHeight)
        return nullptr;
    // Drawn as it is at its own size: SDL's plain copy is already the fast one.
    if (part.w == width && part.h == height && !flipX && !flipY && IsWhite(tint)) return nullptr;
    // A source rectangle that covers the whole picture is passed as null, so both ways of asking
    // share one copy.
    SDL_Texture* copy =
        CopyFrom(m_Widgets, texture, SDL_RectEquals(&part, &whole) ? nullptr : &part, width, height,
                 flipX, flipY, tint);
    if (copy) tint = kNoTint;
    return copy;
}

// Asks `copies` for a copy and retires the ones it dropped for room, so turned copies made from
// them are not found again under a reused address.
SDL_Texture* TextureCache::CopyFrom(ScaledCopies& copies, SDL_Texture* texture,
                                    const SDL_Rect* part, int width, int height, bool flipX,
                                    bool flipY, SDL_Color modulate) {
    std::vector<SDL_Texture*> dropped;
    SDL_Texture* copy =
        copies.Get(m_Renderer, texture, part, width, height, flipX, flipY, modulate, dropped);
    for (SDL_Texture* t : dropped)
        Retire(t);
    return copy;
}

// Bytes held by kind, at 4 a pixel. Pictures whose pixels are set aside count as nothing.
// ScaledBytes includes the small and widget copies, so these are subtracted to leave the slots of
// Scaled.
TextureCache::Footprint TextureCache::Held() const {
    Footprint held;
    for (const auto& [key, slot] : m_Pictures)
        if (const auto source = m_Sources.find(slot.owner.get());
            slot.owner && (source == m_Sources.end() || !source->second.setAside))
            held.pictures += static_cast<std::size_t>(slot.view.width) *
                             static_cast<std::size_t>(slot.view.height) * 4;
    held.small = m_Small.Bytes();
    held.widgets = m_Widgets.Bytes();
    held.scaled = ScaledBytes() - held.small - held.widgets;
    held.texts = m_TextBytes;
    held.turned = m_TurnedBytes;
    return held;
}

std::size_t TextureCache::ScaledBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, source] : m_Sources)
        for (const ScaledSlot& slot : source.scaled)
            if (slot.texture)
                bytes += static_cast<std::size_t>(slot.width) *
                         static_cast<std::size_t>(slot.height) * 4;
    return bytes + m_Small.Bytes() + m_Widgets.Bytes();
}

const TextureCache::SpriteView* TextureCache::Sprite(std::string_view name) {
    if (const auto it = m_Sprites.find(name); it != m_Sprites.end()) {
        // A name that failed before answers null here without a second lookup or report.
        if (!it->second.picture) return nullptr;
        // A hit does not pass through File, so the picture's age is refreshed here. Otherwise
        // DropUnusedPictures would free a sprite that is drawn every frame.
        if (const auto slot = m_SlotOf.find(it->second.picture); slot != m_SlotOf.end())
            slot->second->used = m_Frame;
        return &it->second;
    }
    const std::string key(name);
    SpriteView& slot = m_Sprites[key];
    // A recoloured name ("torso#c8102e") is its sprite with the colour loaded in.
    const std::optional<SpriteManifest::Entry> listed = m_Manifest.Resolve(name);
    // Points into the local `listed`, so the frame is copied out of it below and the pointer is
    // not kept.
    const SpriteManifest::Entry* entry = listed ? &*listed : nullptr;
    // An unlisted name with a '/' is taken for a path. "sprites/de/title.png" has the stem
    // "title", and a manifest entry of that name supplies the scale, pivot and borders; its tint
    // and opaque flag are not passed on to File.
    const bool file = !entry && key.find('/') != std::string::npos;
    if (file) {
        // A picture file in a sprite's place (a per-language copy of one): drawn as the
        // sprite of the same name would be, else with the default frame.
        entry = m_Manifest.Find(std::filesystem::path(key).stem().string());
    } else if (!entry) {
        Report("missing sprite \"" + key + "\"");
        return nullptr;
    }
    slot.picture = file ? File(key) : File(entry->file.string(), entry->tint, entry->opaque);
    if (slot.picture && !entry) {
        slot.frame.pixelSize = {static_cast<float>(slot.picture->width),
                                static_cast<float>(slot.picture->height)};
        return &slot;
    }
    if (!slot.picture) return nullptr;
    SpriteFrame& f = slot.frame;
    f.pixelSize = {static_cast<float>(slot.picture->width),
                   static_cast<float>(slot.picture->height)};
    f.ppu = entry->ppu;
    f.pivot = entry->pivot;
    f.borderLeft = entry->border[0];
    f.borderBottom = entry->border[1];
    f.borderRight = entry->border[2];
    f.borderTop = entry->border[3];
    return &slot;
}

// A name listed as it stands goes through Sprite and gets the entry's tint and opaque flag;
// anything else is treated as a file path.
const TextureCache::View* TextureCache::Picture(std::string_view nameOrFile) {
    if (m_Manifest.Find(nameOrFile)) {
        const SpriteView* s = Sprite(nameOrFile);
        return s ? s->picture : nullptr;
    }
    return File(nameOrFile);
}

// The returned font belongs to the cache and is closed once kFontsKept others have been used more
// recently, so callers should not hold on to it. One that cannot be opened is kept as a null
// entry, which saves trying the file again for each text.
TTF_Font* TextureCache::Font(std::string_view file, int pixelSize) {
    if (file.empty()) file = m_DefaultFont;
    if (file.empty() || pixelSize <= 0) {
        if (file.empty()) Report("no font to draw text with");
        return nullptr;
    }
    std::string key(file);
    key += '\n';
    key += std::to_string(pixelSize);
    if (const auto it = m_FontIndex.find(key); it != m_FontIndex.end()) {
        m_Fonts.splice(m_Fonts.begin(), m_Fonts, it->second);
        return m_Fonts.front().font.get();
    }
    const std::string path = Resolve(file).string();
    std::string error;
    UniqueFont font = FontFile::Open(path, pixelSize, error);
    if (!font) Report("cannot open font " + error);
    m_Fonts.push_front({key, std::move(font)});
    m_FontIndex[key] = m_Fonts.begin();
    // Each open size holds its own face and glyphs; texts already drawn need none of them.
    while (m_Fonts.size() > kFontsKept) {
        // The index entry goes first, because the key is read from the node about to be removed.
        m_FontIndex.erase(m_Fonts.back().key);
        m_Fonts.pop_back();
    }
    return m_Fonts.front().font.get();
}

// Returns the picture of a string, rendering it when no kept one matches. The view stays valid
// until DropTexts removes it, which does not happen in the frame it was asked for or the one
// after.
const TextureCache::View* TextureCache::Text(const TextRequest& r) {
    if (r.text.empty()) return nullptr;
    std::string key;
    key.reserve(r.font.size() + r.text.size() + 32);
    // The default font is written out by name, so asking for it by name or by leaving the font
    // empty finds the same entry. The free text comes last, after a fixed number of fields, so its
    // own commas cannot be mistaken for separators. The colour's alpha is left out: texts that
    // differ in alpha alone share one picture.
    key.append(r.font.empty() ? std::string_view(m_DefaultFont) : r.font);
    key += '\0';
    for (const int n :
         {r.pixelSize, int{r.color.r}, int{r.color.g}, int{r.color.b}, r.wrapWidth, r.align}) {
        key += std::to_string(n);
        key += ',';
    }
    key.append(r.text);

    if (const auto it = m_TextIndex.find(key); it != m_TextIndex.end()) {
        it->second->frame = m_Frame;
        m_Texts.splice(m_Texts.begin(), m_Texts, it->second);
        return &m_Texts.front().view;
    }
    TTF_Font* font = Font(r.font, r.pixelSize);
    if (!font) return nullptr;
    // The alignment is a setting of the shared font, so it is set before each rendering.
    TTF_SetFontWrappedAlign(font, r.align);
    const std::string text(r.text);
    const SDL_Color fg{r.color.r, r.color.g, r.color.b, 255};
    // With a width of 0 SDL_ttf breaks lines at newlines only; negative widths are treated the
    // same.
    const UniqueSurface surface(TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), fg, static_cast<Uint32>(std::max(0, r.wrapWidth))));
    if (!surface) {
        Report(std::string("cannot render text: ") + TTF_GetError());
        return nullptr;
    }
    UniqueTexture texture(SDL_CreateTextureFromSurface(m_Renderer, surface.get()));
    if (!texture) {
        Report(std::string("cannot make a text texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    View view{texture.get(), surface->w, surface->h};
    // The ink is read from the surface, while its pixels are still at hand.
    FindInk(*surface, view);
    // Numbers each rendering, so the same string rendered again after being dropped gets a new
    // serial.
    view.serial = ++m_TextsMade;
    const std::size_t bytes = static_cast<std::size_t>(surface->w) *
                              static_cast<std::size_t>(surface->h) * sizeof(Uint32);
    m_Texts.push_front({key, text, view, std::move(texture), bytes, m_Frame});
    m_TextIndex[key] = m_Texts.begin();
    m_TextBytes += bytes;
    DropTexts();
    return &m_Texts.front().view;
}

// Looks through the kept texts for the serial. Null for 0 and for a text that has been dropped
// since.
const std::string* TextureCache::TextOf(std::uint64_t serial) const {
    const auto it = std::find_if(m_Texts.begin(), m_Texts.end(),
                                 [serial](const TextEntry& e) { return e.view.serial == serial; });
    return serial != 0 && it != m_Texts.end() ? &it->text : nullptr;
}

// Drops texts from the old end while the count or the bytes are over their limits. At frame 10,
// texts asked for in frame 9 or 10 stay even over the limits, and one from frame 8 may go. With an
// empty list both totals are 0, so the last element is not read.
void TextureCache::DropTexts() {
    // Most recently asked first: once the last one was asked lately, all of them were.
    while ((m_Texts.size() > m_TextCapacity || m_TextBytes > m_TextBudget) &&
           m_Texts.back().frame + 1 < m_Frame) {
        m_TextBytes -= m_Texts.back().bytes;
        m_TextIndex.erase(m_Texts.back().key);
        // Retired while the entry still owns the texture; removing the entry then frees it.
        Retire(m_Texts.back().view.texture);
        m_Texts.pop_back();
    }
}

}  // namespace kl
