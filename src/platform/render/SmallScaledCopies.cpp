/*
 * Looks a copy up by picture, size, mirroring and tint, and on a miss makes it and evicts from the
 * back of the list until it fits. The list owns the textures and the index holds iterators into
 * it, so both change together with the byte count.
 */
#include "platform/render/SmallScaledCopies.h"

#include <functional>

#include "platform/render/ScaledCopy.h"

namespace kl {

std::size_t SmallScaledCopies::KeyHash::operator()(const Key& k) const noexcept {
    std::size_t h = std::hash<const void*>()(k.texture);
    for (const int v : {k.width, k.height, k.mirror})
        h = h * 31u + std::hash<int>()(v);
    h = h * 31u + std::hash<Uint32>()(k.modulate);
    return h;
}

SDL_Texture* SmallScaledCopies::Get(SDL_Renderer* renderer, SDL_Texture* texture, int width,
                                    int height, bool flipX, bool flipY, SDL_Color modulate,
                                    std::vector<SDL_Texture*>& retired) {
    // Mirroring both ways gives 3; a tint of 255, 128, 0, 255 packs to 0xFF8000FF.
    const Key key{texture, width, height, (flipX ? 1 : 0) | (flipY ? 2 : 0),
                  (Uint32{modulate.r} << 24) | (Uint32{modulate.g} << 16) |
                      (Uint32{modulate.b} << 8) | modulate.a};
    if (const auto it = m_Index.find(key); it != m_Index.end()) {
        // Splicing moves the node itself, so the iterator in the index stays valid.
        m_Entries.splice(m_Entries.begin(), m_Entries, it->second);
        return it->second->copy.get();
    }
    UniqueTexture copy =
        MakeScaledCopy(renderer, texture, nullptr, width, height, flipX, flipY, modulate);
    if (!copy) return nullptr;
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // A copy larger than the whole budget empties the list and is still kept.
    while (!m_Entries.empty() && m_Bytes + bytes > m_Budget) {
        Entry& last = m_Entries.back();
        // pop_back destroys this texture, so the pointer may only be compared afterwards, not
        // drawn.
        retired.push_back(last.copy.get());
        m_Bytes -= last.bytes;
        m_Index.erase(last.key);
        m_Entries.pop_back();
    }
    m_Entries.push_front({key, std::move(copy), bytes});
    m_Index[key] = m_Entries.begin();
    m_Bytes += bytes;
    return m_Entries.front().copy.get();
}

}  // namespace kl
