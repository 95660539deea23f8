#include "ui/kit/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brivo::Kickline::UI {
namespace {

bool Within(float value, float low, float high) {
    return value >= low && value <= high;
}

/// Whether `b` sits level with `a`: either one's centre within the other's height.
bool SameRow(const kl::Rect& a, const kl::Rect& b) {
    return Within(b.Center().y, a.y, a.y + a.height) || Within(a.Center().y, b.y, b.y + b.height);
}

/// The gap between two spans (0 when they overlap).
float Gap(float lowA, float highA, float lowB, float highB) {
    return std::max(0.0f, std::max(lowA, lowB) - std::min(highA, highB));
}

}  // namespace

std::vector<std::size_t> FocusOrder::Reading(std::span<const kl::Rect> rects, bool rightToLeft) {
    std::vector<std::size_t> byHeight(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i)
        byHeight[i] = i;
    std::stable_sort(byHeight.begin(), byHeight.end(), [&](std::size_t a, std::size_t b) {
        return rects[a].Center().y > rects[b].Center().y;
    });
    std::vector<std::size_t> out;
    out.reserve(rects.size());
    std::vector<bool> placed(rects.size(), false);
    for (std::size_t first : byHeight) {
        if (placed[first]) continue;
        std::vector<std::size_t> row;
        for (std::size_t i : byHeight)
            if (!placed[i] && (i == first || SameRow(rects[first], rects[i]))) {
                row.push_back(i);
                placed[i] = true;
            }
        std::stable_sort(row.begin(), row.end(), [&](std::size_t a, std::size_t b) {
            const float xa = rects[a].Center().x;
            const float xb = rects[b].Center().x;
            return rightToLeft ? xa > xb : xa < xb;
        });
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::optional<std::size_t> FocusOrder::Toward(std::span<const kl::Rect> rects, std::size_t from,
                                              kl::MenuAction direction) {
    using kl::MenuAction;
    if (from >= rects.size()) return std::nullopt;
    const bool horizontal = direction == MenuAction::Left || direction == MenuAction::Right;
    const bool vertical = direction == MenuAction::Up || direction == MenuAction::Down;
    if (!horizontal && !vertical) return std::nullopt;
    const kl::Rect& a = rects[from];
    const kl::Vec2 ca = a.Center();
    std::optional<std::size_t> best;
    bool bestInLine = false;
    float bestScore = std::numeric_limits<float>::max();
    float bestOffset = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (i == from) continue;
        const kl::Rect& b = rects[i];
        const kl::Vec2 cb = b.Center();
        // That way means past the control's own edge: a neighbour in the same row is not
        // "above" it however its centre is rounded.
        float along = 0.0f;
        bool beyond = false;
        switch (direction) {
            case MenuAction::Right:
                along = cb.x - ca.x;
                beyond = cb.x > a.x + a.width;
                break;
            case MenuAction::Left:
                along = ca.x - cb.x;
                beyond = cb.x < a.x;
                break;
            case MenuAction::Up:
                along = cb.y - ca.y;
                beyond = cb.y > a.y + a.height;
                break;
            default:
                along = ca.y - cb.y;
                beyond = cb.y < a.y;
                break;
        }
        if (!beyond) continue;
        const float across = horizontal ? Gap(a.y, a.y + a.height, b.y, b.y + b.height)
                                        : Gap(a.x, a.x + a.width, b.x, b.x + b.width);
        const bool inLine = across <= 0.0f;
        // Off to the side by more than twice as far as along is not that way: Right from the
        // end of the bottom bar does not climb to the top corner.
        const float offset = horizontal ? std::abs(cb.y - ca.y) : std::abs(cb.x - ca.x);
        if (!inLine && offset > 2.0f * along) continue;
        // A control in line (overlapping sideways) beats every one off to the side; of two as
        // good, the one whose middle is nearer the line through this one's middle.
        const float score = along + 2.0f * across;
        const bool better = inLine != bestInLine
                                ? inLine
                                : score < bestScore || (score == bestScore && offset < bestOffset);
        if (better) {
            bestInLine = inLine;
            bestScore = score;
            bestOffset = offset;
            best = i;
        }
    }
    return best;
}

}  // namespace Brivo::Kickline::UI
