/*
 * Queues a frame's textured boxes and hands them out back to front: BeginFrame empties the queue,
 * the draw calls append to it, and DrawOrder sorts pointers instead of copying commands.
 */
#include "platform/render/Gui.h"

#include <algorithm>

namespace kl {

void Gui::BeginFrame(Vec2 screenSize) {
    m_Screen = screenSize;
    m_Commands.clear();
}

void Gui::DrawTexture(Rect box, std::string_view texture, Color tint, float depth) {
    DrawTextureWindow(box, texture, Rect{0.0f, 0.0f, 1.0f, 1.0f}, tint, depth);
}

void Gui::DrawTextureWindow(Rect box, std::string_view texture, Rect uv, Color tint, float depth) {
    m_Commands.push_back({box, std::string(texture), uv, tint, depth});
}

// The pointers lead into m_Commands, so a later draw call or BeginFrame can leave them dangling.
std::vector<const Gui::Command*> Gui::DrawOrder() const {
    std::vector<const Command*> order;
    order.reserve(m_Commands.size());
    for (const auto& c : m_Commands)
        order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const Command* a, const Command* b) { return a->depth > b->depth; });
    return order;
}

}  // namespace kl
