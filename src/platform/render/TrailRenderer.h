#pragma once

#include <deque>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {

/// A fading streak behind a moving object: remembers where the object was for `lifetime`
/// seconds of game time. `Clear` forgets the streak (after a teleport).
class TrailRenderer : public Component {
public:
    static constexpr bool kDisplayOnly = true;
    struct Point {
        Vec3 position;
        double time;
    };

    float lifetime = 0.25f;
    float startWidth = 4.0f;
    float endWidth = 0.5f;
    Color color{1.0f, 1.0f, 1.0f, 0.6f};
    std::string sprite = "trail_dot";
    int sortOrder = 0;

    void Clear() { m_Points.clear(); }
    const std::deque<Point>& Points() const { return m_Points; }

    void OnEnabled() override { Clear(); }
    void LateUpdate() override;

private:
    std::deque<Point> m_Points;
};

}  // namespace kl
