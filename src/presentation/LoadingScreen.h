#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace kl {
class AsyncLoad;
class Gui;
}  // namespace kl

/// Loads the scene "Gameplay" in the background behind a picture, a hint of the controls and a
/// progress bar, and lets it take over once it has loaded but never before 5 seconds.
class LoadingScreen : public kl::Component {
public:
    static constexpr double kHoldSeconds = 5.0;
    static constexpr const char* kScene = "Gameplay";

    std::string Back = "menu_backdrop";
    std::string Square = "square";
    std::string ControlHint;
    std::vector<std::string> Images;
    std::shared_ptr<kl::AsyncLoad> AsOp;
    int ImageNum = 0;
    float Loading = 0.0f;
    double StartTime = 0.0;

    void Start() override;
    void Update() override;
    void OnGui() override;
    void Draw(kl::Gui& gui) const;
};
