/*
 * Keeps scaled copies of textures within a byte budget, in a list with the latest used at the
 * front and a hash index pointing into it. Get returns a kept copy or makes one, evicting from the
 * back; Get, NewFrame and Forget drop entries through Erase, which reports the address in
 * `retired`. Hits and new entries both go to the front stamped with the current frame, so frame
 * numbers never rise towards the back, and the eviction loops rely on that.
 */
#include "platform/render/ScaledCopies.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "platform/render/ScaledCopy.h"

namespace kl {

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const noexcept {
    std::size_t h = std::hash<const void*>()(k.texture);
    for (const int v : {k.partX, k.partY, k.partW, k.partH, k.width, k.height, k.mirror})
        h = h * 31u + std::hash<int>()(v);
    return h * 31u + std::hash<Uint32>()(k.modulate);
}

std::list<ScaledCopies::Entry>::iterator ScaledCopies::Erase(std::list<Entry>::iterator it,
                                                             std::vector<SDL_Texture*>& retired) {
    // The list entry owns the copy and the key, so it must go last, after the lookups that read
    // them.
    retired.push_back(it->copy.get());
    m_Copies.erase(it->copy.get());
    m_Bytes -= it->bytes;
    m_Index.erase(it->key);
    return m_Entries.erase(it);
}

void ScaledCopies::NewFrame(std::vector<SDL_Texture*>& retired) {
    ++m_Frame;
    // Dropping a stale ask changes no answer: AskedLately returns false for it either way.
    if (m_Asks.size() > kAsksKept)
        std::erase_if(m_Asks, [this](const auto& a) { return !Recent(a.second); });
    // The least recently used are at the back.
    while (!m_Entries.empty() && m_Entries.back().frame + kIdleFrames < m_Frame)
        Erase(std::prev(m_Entries.end()), retired);
}

void ScaledCopies::Forget(SDL_Texture* texture, std::vector<SDL_Texture*>& retired) {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (it->key.texture != texture) {
            ++it;
            continue;
        }
        it = Erase(it, retired);
    }
    std::erase_if(m_Asks, [texture](const auto& a) { return a.first.texture == texture; });
}

bool ScaledCopies::AskedLately(const Key& key) {
    const auto [it, added] = m_Asks.try_emplace(key, m_Frame);
    const bool lately = !added && Recent(it->second);
    // Stamped only after the old frame was tested; the other way round every repeat would count as
    // recent.
    it->second = m_Frame;
    return lately;
}

SDL_Texture* ScaledCopies::Get(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* part,
                               int width, int height, bool flipX, bool flipY, SDL_Color modulate,
                               std::vector<SDL_Texture*>& retired) {
    const SDL_Rect p = part ? *part : SDL_Rect{0, 0, 0, 0};
    const Key key{texture,
                  p.x,
                  p.y,
                  p.w,
                  p.h,
                  width,
                  height,
                  (flipX ? 1 : 0) | (flipY ? 2 : 0),
                  (Uint32{modulate.r} << 24) | (Uint32{modulate.g} << 16) |
                      (Uint32{modulate.b} << 8) | modulate.a};
    if (const auto it = m_Index.find(key); it != m_Index.end()) {
        // Splicing moves the node without invalidating iterators, so the index entry stays right.
        m_Entries.splice(m_Entries.begin(), m_Entries, it->second);
        it->second->frame = m_Frame;
        return it->second->copy.get();
    }
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // The size test comes first, so a copy that can never fit leaves no ask behind.
    if (bytes > m_Budget || (m_OnSecondAsk && !AskedLately(key))) return nullptr;
    // Room from copies not used lately; one drawn in this frame or the last stays.
    std::size_t freeable = m_Budget - m_Bytes;
    // Only a count: nothing is evicted until the new copy exists, so a refusal or a failed scaling
    // costs no kept copy.
    for (auto it = m_Entries.rbegin(); it != m_Entries.rend() && freeable < bytes; ++it) {
        if (Recent(it->frame)) break;
        freeable += it->bytes;
    }
    if (freeable < bytes) return nullptr;
    UniqueTexture copy =
        MakeScaledCopy(renderer, texture, part, width, height, flipX, flipY, modulate);
    if (!copy) return nullptr;
    while (!m_Entries.empty() && m_Bytes + bytes > m_Budget)
        Erase(std::prev(m_Entries.end()), retired);
    m_Copies.insert(copy.get());
    m_Entries.push_front({key, std::move(copy), bytes, m_Frame});
    m_Index[key] = m_Entries.begin();
    m_Bytes += bytes;
    return m_Entries.front().copy.get();
}

}  // namespace kl
