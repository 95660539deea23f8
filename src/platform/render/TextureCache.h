#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/render/ScaledCopies.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteManifest.h"

namespace kl {

class Log;

/// The pictures, fonts and rendered strings of one SDL renderer. Sprites are looked up by name
/// in the assets folder's sprite manifest; other pictures by file path (relative to the assets
/// folder, or absolute); fonts by file and pixel size. Rendered strings are kept in a bounded
/// cache (least recently used goes first, never one drawn in this frame or the last). Whatever
/// cannot be loaded is logged once and then
/// answers null, so a missing picture draws nothing instead of failing every frame.
class TextureCache {
public:
    static constexpr std::size_t kDefaultTextBytes = std::size_t{1} << 20;
    /// Fonts open at once; an animated text asks for a new size every frame.
    static constexpr std::size_t kFontsKept = 4;
    /// Pixel bytes of turned copies kept (TurnedCopy) beyond those of the frame being drawn.
    static constexpr std::size_t kDefaultTurnedBytes = std::size_t{2} << 20;
    /// How far, in pixels, a turned copy's farthest pixel may sit from where the asked angle
    /// puts it: the angle is rounded to the step that keeps it within this. Half a pixel, as
    /// far as the rounding of a sprite's place moves it: a swinging leg then comes back to the
    /// same few dozen angles (at a twentieth of a pixel it never did, and SDL turned it anew on
    /// every frame).
    static constexpr double kTurnError = 0.5;
    /// The picture's latest asks without a copy that are remembered: a leg's stride passes
    /// through about forty angles.
    static constexpr std::size_t kTurnsRemembered = 64;
    /// A turned copy is made on the kTurnAsks-th ask for its angle among those remembered: a
    /// limb at rest or swinging slowly keeps its few angles, a ball rolling on is turned as
    /// drawn. Its pixels are written straight from the picture (TurnedPixels), about what one
    /// turned draw costs; made on the third ask, a match's drawing turned a quarter fewer parts
    /// as drawn, but a played match in a window cost no less and held about 1 MiB more copies.
    static constexpr std::size_t kTurnAsks = 6;
    /// A picture not looked up in this many drawn frames is let go (loaded again when asked):
    /// the start-up's and the last screen's pictures do not stay for the rest of the game.
    static constexpr unsigned kPictureFrames = 90;

    struct View {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        /// A rendered string's rows that hold any ink, [inkTop, inkBottom) from the top (empty
        /// for blank text): a font's line box can be far taller than its letters.
        int inkTop = 0;
        int inkBottom = 0;
        /// Its columns with ink, [inkLeft, inkRight) from the left: side bearings and a wrapped
        /// text's short lines leave room beside the letters.
        int inkLeft = 0;
        int inkRight = 0;
        /// A rendered string's number, never given to another (0 for pictures): which string a
        /// label drew, where a texture's address may come back for another one.
        std::uint64_t serial = 0;
    };
    struct SpriteView {
        const View* picture = nullptr;
        SpriteFrame frame;
    };
    /// A turned copy and where it lands, from the top-left of the unturned box.
    struct Turned {
        SDL_Texture* texture = nullptr;  // null: none
        SDL_Rect box{};
        double angle = 0.0;  // the angle it is turned by: the one asked for, rounded
    };
    struct TextRequest {
        std::string_view font;  // empty: the default font
        int pixelSize = 16;
        SDL_Color color{255, 255, 255, 255};  // alpha is ignored: fades use the alpha mod
        std::string_view text;
        int wrapWidth = 0;  // 0: break only at newlines
        int align = 0;      // TTF_WRAPPED_ALIGN_LEFT/CENTER/RIGHT for the lines
    };

    /// Rendered strings are dropped, least recently used first, beyond `textCapacity` entries
    /// or beyond `textBytes` of pixels, however few they are: at 3840×2160 a string is nine
    /// times the bytes, and a floor of 48 strings held 10 MB where the menu drew 3. One asked for
    /// in this frame or the last never goes: the frame's drawings name its texture until they
    /// are replayed at the frame's end (a new text could take the freed address and be drawn in
    /// the old one's place), and a screen whose texts outgrow the budget would otherwise draw
    /// them all anew every frame.
    TextureCache(SDL_Renderer* renderer, std::filesystem::path assetsDir, Log* log,
                 std::size_t textCapacity = 512, std::size_t textBytes = kDefaultTextBytes,
                 std::size_t turnedBytes = kDefaultTurnedBytes);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const std::filesystem::path& AssetsDir() const { return m_Assets; }
    const SpriteManifest& Manifest() const { return m_Manifest; }
    /// Used when a text names no font; by default the first .ttf under `fonts/`.
    void SetDefaultFont(std::string file) { m_DefaultFont = std::move(file); }
    const std::string& DefaultFont() const { return m_DefaultFont; }
    /// Linear filtering for pictures loaded from now on (smoother, slower in software).
    void SetSmoothScaling(bool smooth) { m_Smooth = smooth; }
    /// The pixel format of what the software renderer draws into (a software window's own
    /// surface: RGB888 under X). Opaque pictures loaded from now on, and their scaled copies,
    /// are kept in it when it is ARGB8888 without the alpha, so their unblended copies need no
    /// conversion; others stay ARGB8888.
    void SetFrameFormat(Uint32 format);

    /// Null when the name is not in the manifest or its file cannot be read. A picture file
    /// (a path with a folder) is drawn with the frame of the sprite named like it, if any.
    const SpriteView* Sprite(std::string_view name);
    /// Null when the file cannot be read. A tint other than white is multiplied into the
    /// pixels once, and that copy is cached apart from the plain one; `opaque` fills in the
    /// alpha so the picture is copied without blending. Pictures are kept in ARGB8888, and
    /// opaque ones in the frame's format (SetFrameFormat), so a copy never swaps channels.
    const View* File(std::string_view file, Color tint = {}, bool opaque = false);
    /// A sprite by name, else a picture file.
    const View* Picture(std::string_view nameOrFile);
    /// Null when the font cannot be opened. Valid until the next call of Font or Text: at most
    /// kFontsKept stay open, least recently used closed first.
    TTF_Font* Font(std::string_view file, int pixelSize);
    /// The string rendered with `request`; null for empty text or a missing font. Valid until
    /// the next call of Text; its texture until the end of the next frame at least.
    const View* Text(const TextRequest& request);
    /// The text of the rendered string numbered `serial` (View::serial) while it is kept, else
    /// null: a label's string that went before its frame was shown answers null.
    const std::string* TextOf(std::uint64_t serial) const;

    /// `texture` (a picture of this cache) scaled to `width` × `height` pixels and mirrored
    /// as asked, for the software renderer: it then copies without scaling, which is several
    /// times faster and needs no temporary picture. Made once a size holds (the same size asked
    /// for twice in a row) and kept while it is drawn at that size (each picture and mirroring
    /// keeps its latest size). Null where it does not pay: a GPU renderer, a large picture drawn
    /// tiny, a texture this cache did not load, or a size not asked for the time before (the
    /// first frame, a zooming camera).
    /// With `part` (the picture's pixels, unmirrored only), that part alone is scaled to
    /// `width` × `height`: a picture reaching past the screen keeps a copy of what shows.
    /// Small pictures (ScaledCopies::Small) keep a copy at every size on the first ask; with
    /// `tint` their copy has the colour and alpha modulation in it and `tint` comes back white.
    SDL_Texture* Scaled(SDL_Texture* texture, int width, int height, bool flipX, bool flipY,
                        const SDL_Rect* part = nullptr, SDL_Color* tint = nullptr);
    /// A widget's picture (or its `source` part) scaled to `width` × `height` and mirrored,
    /// with `tint` taken in (it comes back white), for the software renderer. Made the second
    /// time the same drawing is asked for and kept per size and tint within 1.5 MB, while
    /// drawn lately (ScaledCopies): a panel's
    /// pieces are copied as they are, while a pulse or a fade (a new size or alpha every frame)
    /// is drawn scaled as before. Null otherwise, and for textures this cache did not load.
    SDL_Texture* WidgetCopy(SDL_Texture* texture, const SDL_Rect* source, int width, int height,
                            bool flipX, bool flipY, SDL_Color& tint);
    /// A run of rows of one colour.
    struct Band {
        int rows = 0;
        SDL_Color color{};
    };
    /// For the software renderer: when every row of the picture's `part` is one opaque colour
    /// (the middle and the top and bottom edges of a button's slices), the rows that part
    /// scaled to `height` pixels shows, top first, with `tint`'s colour in, as SDL's scaled and
    /// tinted copy gives them; drawn as fills they cost no scaling and no copy. Empty for any
    /// other part, a faded tint, or a texture this cache did not load.
    std::vector<Band> Bands(SDL_Texture* texture, const SDL_Rect& part, int height, SDL_Color tint);
    /// Whether Scaled makes copies at all (the software renderer).
    bool PreScales() const { return m_Software; }
    /// The world is drawn at `pixelsPerUnit` from now until EndWorld. While that changes from
    /// one frame to the next (the camera's zoom pulse), the world's larger pictures get no
    /// scaled copy from Scaled and no turned copy from TurnedCopy, only those already kept: a
    /// copy at a passing size is drawn once or twice, and making it costs more than drawing
    /// the picture scaled (the backdrop's, most of a frame's time). Their copies at the steady
    /// size stay for when the zoom ends. Small pictures keep a copy per size as always: the
    /// same sizes come back within the frame (particles) and from frame to frame.
    void BeginWorld(float pixelsPerUnit);
    /// The screens drawn after the world keep their copies as before.
    void EndWorld() { m_WorldZooming = false; }
    /// Whether the world being drawn has changed scale since the last frame.
    bool WorldZooming() const { return m_WorldZooming; }

    /// For the software renderer, which turns a picture into a temporary one on every turned
    /// copy: `scaled` (what Scaled answered for `picture`, or `picture` itself) turned by
    /// `angle` degrees clockwise about `centre` (pixels from its top-left) and mirrored by
    /// `flip`, made by SDL_RenderCopyEx itself and kept. Copied unscaled, without a turn, at
    /// `box` from the unturned box's top-left, it gives the pixels SDL_RenderCopyEx gives there
    /// for the angle rounded to a step that moves no pixel by more than kTurnError (limbs that
    /// barely move then keep one copy). Made when the angle has come back often (kTurnAsks);
    /// until then SDL turns it as drawn. Kept copies go least recently asked first
    /// beyond the byte budget, never one asked since the last NewFrame, and with the picture they
    /// were made from. None for a GPU renderer, pictures this cache did not load, opaque pictures
    /// (drawn without blending), and copies too large for the budget.
    Turned TurnedCopy(SDL_Texture* picture, SDL_Texture* scaled, double angle, SDL_FPoint centre,
                      int flip = SDL_FLIP_NONE);
    /// A new frame is being drawn: turned and scaled copies of earlier frames may go (copies
    /// used in this frame or the last never do; see ScaledCopies).
    void NewFrame();
    /// A large opaque picture (kSetAsideBytes or more: the backdrops) drawn only through its kept
    /// copy at the drawn size for a whole frame gives its pixels' memory back; it is loaded again
    /// into the same texture the first time anything else needs its pixels (another size, a
    /// zoom, a draw as it is). Call before drawing `texture` as it is (its pixels, not a copy).
    void NeedPixels(SDL_Texture* texture);
    static constexpr std::size_t kSetAsideBytes = std::size_t{1} << 20;
    /// A new scene is drawn from this frame on (call after NewFrame): every picture the earlier
    /// frames looked up goes now, with its copies, before the new scene loads what it shows,
    /// so two scenes' pictures never sit in memory together. One both show is loaded again.
    void NewScene() { DropUnusedPictures(0); }
    std::size_t TurnedEntries() const { return m_Turned.size(); }
    /// Pixel bytes of the turned copies kept now.
    std::size_t TurnedBytes() const { return m_TurnedBytes; }

    /// The textures destroyed since the last call. A new texture may come back at a destroyed
    /// one's address, so a drawing that names such an address is not what it was.
    std::vector<SDL_Texture*> TakeRetired() { return std::exchange(m_Retired, {}); }

    std::size_t TextEntries() const { return m_Texts.size(); }
    std::size_t TextCapacity() const { return m_TextCapacity; }
    /// Pixel bytes of the rendered strings kept now.
    std::size_t TextBytes() const { return m_TextBytes; }
    std::size_t OpenFonts() const { return m_Fonts.size(); }
    /// Pixel bytes of the pre-scaled copies kept now.
    std::size_t ScaledBytes() const;
    /// How many pictures are loaded (files and their tinted or opaque variants).
    std::size_t Pictures() const { return m_Pictures.size(); }
    /// Pixel bytes held now, by kind: where a screen's memory goes.
    struct Footprint {
        std::size_t pictures = 0;  // loaded pictures (files and their tinted or opaque variants)
        std::size_t scaled = 0;    // larger pictures' copies at their drawn size
        std::size_t small = 0;     // small pictures' copies at every size
        std::size_t widgets = 0;   // widgets' copies
        std::size_t texts = 0;     // rendered strings
        std::size_t turned = 0;    // turned copies
        std::size_t Total() const { return pictures + scaled + small + widgets + texts + turned; }
    };
    Footprint Held() const;

private:
    struct TextEntry {
        std::string key;
        std::string text;  // what it shows
        View view;
        UniqueTexture owner;
        std::size_t bytes = 0;
        unsigned frame = 0;  // the last frame that asked for it
    };
    struct TurnedKey {
        SDL_Texture* scaled = nullptr;
        double angle = 0.0;  // rounded to a step of the picture's own size
        float centreX = 0.0f;
        float centreY = 0.0f;
        int flip = 0;
        friend bool operator==(const TurnedKey&, const TurnedKey&) = default;
    };
    struct TurnedKeyHash {
        std::size_t operator()(const TurnedKey& k) const;
    };
    struct TurnAsked {
        std::array<double, kTurnsRemembered> angles;
        std::size_t next = 0;
        TurnAsked() { angles.fill(std::numeric_limits<double>::quiet_NaN()); }
    };
    struct TurnedEntry {
        TurnedKey key;
        UniqueTexture texture;
        SDL_Rect box{};
        std::size_t bytes = 0;
        unsigned frame = 0;  // the last frame that asked for it
        bool listed = true;  // in the index: its picture still exists
    };
    struct FontEntry {
        std::string key;  // "file\nsize"
        UniqueFont font;  // null: failed
    };
    struct PictureSlot {
        View view;
        UniqueTexture owner;
        unsigned used = 0;  // the last frame that looked it up
    };
    struct ScaledSlot {
        int width = 0;
        int height = 0;
        SDL_Rect part{};  // empty: all of the picture
        UniqueTexture texture;
        unsigned frame = 0;  // the last frame that drew it
        int askedWidth = 0;  // the size asked for last time
        int askedHeight = 0;
        SDL_Rect askedPart{};
    };
    /// A picture loaded for the software renderer: its texture is a streaming one in the
    /// frame's format, whose pixels are read back (locked) to scale it, so no copy is kept.
    struct Source {
        ScaledSlot scaled[4];  // by mirroring: none, x, y, both
        struct Rows {
            SDL_Rect part{};
            bool alike = false;  // one opaque colour a row
            int height = 0;      // the bands last asked for
            SDL_Color tint{};
            std::vector<Band> bands;
        };
        std::vector<Rows> rows;  // the parts asked for Bands
        // A large opaque picture whose pixels may be given back (SetAside) and loaded again.
        bool setAsideable = false;
        bool setAside = false;  // its pixels are given back: the texture reads as zeros
        unsigned needed = 0;    // the last frame that read or drew its pixels
        std::string path;
        Color tint;
        bool tinted = false;
        bool opaque = false;
    };
    std::filesystem::path Resolve(std::string_view file) const;
    void Report(const std::string& problem);
    UniqueTexture MakePicture(SDL_Surface& loaded, Color tint, bool tinted, bool opaque,
                              const std::string& path, bool& opaqueNow);
    /// A copy of `texture` (a picture in ARGB8888) in `format`; `texture` itself if that fails.
    UniqueTexture Converted(UniqueTexture texture, int width, int height, Uint32 format);
    void DropTexts();
    /// Gives `source`'s pixel pages back to the system; the texture stays, reading zeros.
    void SetAside(SDL_Texture* texture, Source& source);
    /// Its pixels are needed this frame: loaded again if they were set aside.
    void Need(SDL_Texture* texture, Source& source);
    /// Destroys the pictures not looked up for `frames` frames, with their copies.
    void DropUnusedPictures(unsigned frames);
    /// A copy from `copies`; the copies it drops for room are retired (with their turns).
    SDL_Texture* CopyFrom(ScaledCopies& copies, SDL_Texture* texture, const SDL_Rect* part,
                          int width, int height, bool flipX, bool flipY, SDL_Color modulate);
    /// `texture` is destroyed: it goes on the retired list with the turned copies made of it.
    void Retire(SDL_Texture* texture);
    /// Drops turned copies beyond the budget, oldest first, none asked for in this frame.
    void DropTurned();
    std::list<TurnedEntry>::iterator EraseTurned(std::list<TurnedEntry>::iterator it);
    Turned MakeTurned(const TurnedKey& key, int width, int height, double angle);

    SDL_Renderer* m_Renderer;
    std::filesystem::path m_Assets;
    Log* m_Log;
    SpriteManifest m_Manifest;
    std::string m_DefaultFont;
    bool m_Smooth = true;
    Uint32 m_OpaqueFormat = SDL_PIXELFORMAT_ARGB8888;  // of opaque pictures, software only
    bool m_Software = false;                           // pre-scaling pays only there
    float m_WorldScale = 0.0f;  // the world's pixels per unit in the last frame (0: none yet)
    bool m_WorldZooming = false;
    std::unordered_map<SDL_Texture*, Source> m_Sources;  // software renderer only
    ScaledCopies m_Small{std::size_t{1} << 20, false};   // small world pictures, at once
    ScaledCopies m_Widgets{std::size_t{3} << 19, true};  // widgets, once asked again
    std::unordered_map<std::string, PictureSlot>
        m_Pictures;  // by resolved path; empty view: failed
    // Looked up by the name as drawn, without making a string of it each time.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>()(name);
        }
    };
    std::unordered_map<std::string, SpriteView, NameHash, std::equal_to<>>
        m_Sprites;                                           // picture null: failed
    std::unordered_map<const View*, PictureSlot*> m_SlotOf;  // of the loaded pictures
    std::list<FontEntry> m_Fonts;                            // most recently used first
    std::unordered_map<std::string, std::list<FontEntry>::iterator> m_FontIndex;
    std::size_t m_TextCapacity;
    std::size_t m_TextBudget;
    std::size_t m_TextBytes = 0;
    std::list<TextEntry> m_Texts;  // most recently used first
    std::uint64_t m_TextsMade = 0;
    std::unordered_map<std::string, std::list<TextEntry>::iterator> m_TextIndex;
    std::size_t m_TurnedBudget;
    std::size_t m_TurnedBytes = 0;
    std::size_t m_Unlisted = 0;  // kept only for the frame being drawn: their picture is gone
    unsigned m_Frame = 0;
    // The angles each turned picture (centre, mirroring) was last asked for with no copy made.
    std::unordered_map<TurnedKey, TurnAsked, TurnedKeyHash> m_TurnAsked;
    // Textures asked for turned (the only ones with m_TurnAsked or m_Turned entries).
    std::unordered_set<SDL_Texture*> m_TurnSources;
    std::list<TurnedEntry> m_Turned;  // most recently asked first
    std::unordered_map<TurnedKey, std::list<TurnedEntry>::iterator, TurnedKeyHash> m_TurnedIndex;
    std::set<std::string> m_Reported;
    std::vector<SDL_Texture*> m_Retired;
};

}  // namespace kl
