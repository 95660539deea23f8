#include "platform/render/FrameDamage.h"

#include <algorithm>

namespace kl {
namespace {

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u{};
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A scaled copy that `boxes` cut but do not hold; null when there is none.
const DrawOp* CutScaledCopy(const DrawList& now, const std::vector<SDL_Rect>& boxes) {
    for (const DrawOp& op : now.Ops()) {
        if (op.exact || Empty(op.bounds)) continue;
        for (const SDL_Rect& box : boxes)
            if (SDL_HasIntersection(&box, &op.bounds) && !Contains(box, op.bounds)) return &op;
    }
    return nullptr;
}

}  // namespace

void FrameDamage::Join(std::vector<SDL_Rect>& boxes, SDL_Rect box) {
    if (Empty(box)) return;
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            if (SDL_HasIntersection(&*it, &box)) {
                box = Union(*it, box);
                boxes.erase(it);
                joined = true;
                break;
            }
    }
    boxes.push_back(box);
    if (boxes.size() > kMaxBoxes) {
        SDL_Rect all = boxes.front();
        for (const SDL_Rect& b : boxes)
            all = Union(all, b);
        boxes.assign(1, all);
    }
}

std::optional<std::vector<SDL_Rect>> FrameDamage::Find(const DrawList& last, const DrawList& now,
                                                       const std::vector<SDL_Texture*>& renewed) {
    const SDL_Point screen = now.Screen();
    if (screen.x != last.Screen().x || screen.y != last.Screen().y) return std::nullopt;
    std::vector<SDL_Rect> boxes;
    const auto& a = last.Ops();
    const auto& b = now.Ops();
    // Walk both lists side by side, stepping over drawings that came or went, so one more
    // particle does not mark everything drawn after it. Every pairing keeps the order of both
    // lists: a pixel that only paired drawings reach is drawn the same way in both frames.
    const auto same = [&](std::size_t i, std::size_t j) {
        return a[i].SameAs(b[j]) && (!b[j].texture || std::find(renewed.begin(), renewed.end(),
                                                                b[j].texture) == renewed.end());
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        // The nearest point where the lists meet again: drawings gone from the last frame, or
        // new in this one.
        std::size_t gone = 0;
        std::size_t added = 0;
        for (std::size_t k = 1; k <= kLookAhead && gone + added == 0; ++k) {
            if (j < b.size() && i + k < a.size() && same(i + k, j)) gone = k;
            if (i < a.size() && j + k < b.size() && same(i, j + k)) added = k;
        }
        if (gone != 0 && (added == 0 || gone <= added)) {
            for (; gone > 0; --gone)
                Join(boxes, a[i++].bounds);
        } else if (added != 0) {
            for (; added > 0; --added)
                Join(boxes, b[j++].bounds);
        } else {
            if (i < a.size()) Join(boxes, a[i++].bounds);
            if (j < b.size()) Join(boxes, b[j++].bounds);
        }
    }
    while (const DrawOp* cut = CutScaledCopy(now, boxes))
        Join(boxes, cut->bounds);

    double area = 0.0;
    for (const SDL_Rect& box : boxes)
        area += static_cast<double>(box.w) * static_cast<double>(box.h);
    if (area > kWholeShare * static_cast<double>(screen.x) * static_cast<double>(screen.y))
        return std::nullopt;
    return boxes;
}

}  // namespace kl
