#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {
class Gui;
}

/// A bar drawn in the immediate-mode pass where its object's position and scale say, read as
/// fractions of the screen (the position is the bar's centre, from the top-left corner). The
/// drawn fill eases towards `Amount` at rate 3 per second.
class ProgressBar : public kl::Component {
public:
    static constexpr float kDepth = 7.0f;
    static constexpr float kRate = 3.0f;

    std::string BarBack1 = "square";
    std::string Bar1 = "square";
    kl::Color EndColor;
    float Amount = 0.5f;
    float TempAmount = 0.5f;
    bool Vertical = false;

    void Start() override;
    void Update() override;
    void OnGui() override;
    void Draw(kl::Gui& gui) const;
};
