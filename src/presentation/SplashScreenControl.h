#pragma once

#include <string>

#include "platform/core/Component.h"

/// The animated splash's hand-over: its animation calls `LoadNextScene` when it ends.
class SplashScreenControl : public kl::Component {
public:
    std::string m_NextSceneName = "MainMenu";

    /// Loads `m_NextSceneName` in place of this scene.
    void LoadNextScene();
};
