#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Current.h"

namespace kl {
class Gui;
}

/// A full-screen fade from black: while fading, `Image` is drawn over the screen tinted black
/// at `alpha`, which falls by `fadeSpeed` per second of game time until it reaches 0.
class FadeSystem : public kl::Component {
public:
    /// The fade drawn above everything else of the immediate-mode pass.
    static constexpr float kDepth = 1.0f;

    static inline kl::Current<FadeSystem> CurrentFadeSystem;

    std::string Image = "square";
    int state = 0;  // 0 idle (nothing drawn), 1 fading
    float fadeSpeed = 0.0f;
    float alpha = 0.0f;

    /// Restarts from full black, clearing at `fadeS` alpha per second.
    void StartFadeIn(float fadeS);

    void OnCreated() override;
    void Update() override;
    void OnGui() override;
    void Draw(kl::Gui& gui) const;

private:
    kl::Current<FadeSystem>::Token m_Published;
};
