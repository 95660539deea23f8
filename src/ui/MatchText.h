#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace Brivo::Kickline::UI {

/// A picture over the match for four seconds. `Position` (its centre) and `Size` are fractions
/// of the screen's width and height, measured from the top-left corner.
class MatchText : public kl::Component {
public:
    static constexpr double kLifetime = 4.0;

    std::string Image;
    kl::Vec2 Position{0.5f, 0.5f};
    kl::Vec2 Size{0.5f, 0.25f};

    void Start() override;
    void OnGui() override;
};

}  // namespace Brivo::Kickline::UI
