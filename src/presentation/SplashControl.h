#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec.h"

namespace kl {
class Gui;
}

/// The start-up splash: two pictures, each emerging from black through the scene's
/// `FadeSystem` and shown for 4 seconds, then the main menu. A tap, a click or a key goes to the
/// main menu at once: on any run after the first from the start, on the first once its first
/// picture has had its 4 seconds.
class SplashControl : public kl::Component {
public:
    static constexpr double kShowSeconds = 4.0;
    static constexpr float kFadeSpeed = 0.5f;
    /// Behind the fade (which draws at depth 1), so each picture emerges from black.
    static constexpr float kDepth = 10.0f;
    /// Settings-store key: 1 once a splash has been shown, so later ones may be skipped from
    /// their first picture.
    static constexpr const char* kSeenKey = "SplashSeen";

    /// The pictures are drawn 16:9; other screens show the middle of them, undistorted.
    static constexpr float kPictureAspect = 16.0f / 9.0f;

    std::vector<std::string> Screens;
    int ScreenNum = 0;
    double StartTime = 0.0;
    std::string m_NextScene = "MainMenu";

    void Start() override;
    void Update() override;
    void OnGui() override;
    void Draw(kl::Gui& gui) const;
    bool Skippable() const { return m_Skippable; }
    /// The window of a picture (fractions) that covers `screen` without stretching it.
    static kl::Rect CoverWindow(kl::Vec2 screen);

private:
    bool SkipPressed() const;
    bool m_Skippable = false;
};
