#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/render/SdlHandles.h"

namespace kl {

/// Scaled copies of small pictures at every size they are drawn at, kept within a byte budget
/// (least recently used goes first). A trail or a burst of particles draws one small picture at
/// many sizes each frame; SDL would scale each through a temporary picture every time.
class SmallScaledCopies {
public:
    /// Sources and copies up to these many pixels a side are small.
    static constexpr int kMaxSourceSide = 64;
    static constexpr int kMaxCopySide = 128;
    static constexpr std::size_t kDefaultBudget = std::size_t{1} << 20;

    /// Whether a source of this size drawn at that size is kept here.
    static constexpr bool Holds(int sourceWidth, int sourceHeight, int width, int height) {
        return sourceWidth <= kMaxSourceSide && sourceHeight <= kMaxSourceSide &&
               width <= kMaxCopySide && height <= kMaxCopySide;
    }

    explicit SmallScaledCopies(std::size_t budget = kDefaultBudget) : m_Budget(budget) {}

    /// The copy of `texture` at `width` × `height`, mirrored as asked and with `modulate`
    /// multiplied in (see MakeScaledCopy); made on first ask. Null when SDL cannot make it.
    /// Copies evicted for room are added to `retired`.
    SDL_Texture* Get(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height,
                     bool flipX, bool flipY, SDL_Color modulate,
                     std::vector<SDL_Texture*>& retired);

    std::size_t Bytes() const { return m_Bytes; }
    std::size_t Count() const { return m_Index.size(); }

private:
    struct Key {
        SDL_Texture* texture = nullptr;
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
    };

    std::size_t m_Budget;
    std::size_t m_Bytes = 0;
    std::list<Entry> m_Entries;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_Index;
};

}  // namespace kl
