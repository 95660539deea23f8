#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/SdlHandles.h"

namespace kl {

/// Scaled copies of pictures (or parts of them) at every size and tint they are drawn at,
/// kept within a byte budget (least recently used goes first). A trail or a burst of particles
/// draws one small picture at many sizes each frame, and a panel's nine pieces each have their
/// own size; SDL would scale each drawing through a temporary picture every time.
class ScaledCopies {
public:
    /// World pictures up to these many pixels a side are small: kept at every size at once.
    static constexpr int kMaxSourceSide = 64;
    static constexpr int kMaxCopySide = 128;
    /// Asks remembered before the old ones are forgotten (copies made only when asked again).
    static constexpr std::size_t kAsksKept = 1024;

    /// Whether a world picture of this size drawn at that size is small.
    static constexpr bool Small(int sourceWidth, int sourceHeight, int width, int height) {
        return sourceWidth <= kMaxSourceSide && sourceHeight <= kMaxSourceSide &&
               width <= kMaxCopySide && height <= kMaxCopySide;
    }

    /// With `onSecondAsk` a copy is made only when the same one was asked for in this frame or
    /// the last, so a size or fade that changes every frame is never copied. Copies used in
    /// this frame or the last are never evicted: without room, none is made.
    ScaledCopies(std::size_t budget, bool onSecondAsk)
        : m_Budget(budget), m_OnSecondAsk(onSecondAsk) {}

    /// The copy of `texture` (or its `part`, null for all of it) at `width` × `height`,
    /// mirrored as asked and with `modulate` multiplied in (see MakeScaledCopy). Null when not
    /// made (yet) or SDL cannot make it. Copies evicted for room are added to `retired`.
    SDL_Texture* Get(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* part, int width,
                     int height, bool flipX, bool flipY, SDL_Color modulate,
                     std::vector<SDL_Texture*>& retired);

    /// Copies not drawn in this many frames go (a widget's copy for a screen gone by).
    static constexpr unsigned kIdleFrames = 90;

    /// A new frame is being drawn; copies idle for kIdleFrames are added to `retired`.
    void NewFrame(std::vector<SDL_Texture*>& retired);
    /// Drops every copy of `texture` (it is going), adding them to `retired`.
    void Forget(SDL_Texture* texture, std::vector<SDL_Texture*>& retired);

    std::size_t Bytes() const { return m_Bytes; }
    /// Whether `copy` is one of the copies kept here.
    bool Contains(SDL_Texture* copy) const { return m_Copies.contains(copy); }
    std::size_t Count() const { return m_Index.size(); }

private:
    struct Key {
        SDL_Texture* texture = nullptr;
        int partX = 0;
        int partY = 0;
        int partW = 0;  // 0: all of the picture
        int partH = 0;
        int width = 0;
        int height = 0;
        int mirror = 0;
        Uint32 modulate = 0;  // RGBA
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    struct Entry {
        Key key;
        UniqueTexture copy;
        std::size_t bytes = 0;
        unsigned frame = 0;  // the last frame it was used in
    };
    /// Drops `it`, adding its copy to `retired`; the entry after it.
    std::list<Entry>::iterator Erase(std::list<Entry>::iterator it,
                                     std::vector<SDL_Texture*>& retired);
    /// Whether `key` was asked for in this frame or the last (remembering this ask).
    bool AskedLately(const Key& key);
    bool Recent(unsigned frame) const { return frame + 1 >= m_Frame; }

    std::size_t m_Budget;
    bool m_OnSecondAsk;
    std::size_t m_Bytes = 0;
    std::list<Entry> m_Entries;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_Index;
    std::unordered_set<SDL_Texture*> m_Copies;
    unsigned m_Frame = 1;
    std::unordered_map<Key, unsigned, KeyHash> m_Asks;  // the frame each was last asked in
};

}  // namespace kl
