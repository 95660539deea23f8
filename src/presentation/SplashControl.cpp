/*
 * Runs the splash as a picture counter and a clock: `Start` resets both and decides whether a
 * press may skip, `Update` advances them and loads the next scene, and `OnGui` draws the picture
 * the counter names. Each new picture restarts the fade, if the scene has one.
 */
#include "presentation/SplashControl.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/store/SettingsStore.h"
#include "presentation/FadeSystem.h"

void SplashControl::Start() {
    ScreenNum = 0;
    StartTime = Ctx().time().time;
    if (FadeSystem* fade = FadeSystem::CurrentFadeSystem.Get()) fade->StartFadeIn(kFadeSpeed);
    // The first run shows the first picture whole; after that, and on every later run from the
    // start, a press skips.
    kl::SettingsStore& store = Ctx().store();
    // Read before the key is written below, or the first run would already count as seen.
    m_Skippable = store.GetInt(kSeenKey) == 1;
    if (!m_Skippable) {
        store.SetInt(kSeenKey, 1);
        store.RequestSave();
    }
}

bool SplashControl::SkipPressed() const {
    const kl::Input& in = Ctx().input();
    if (in.AnyKeyDown() || in.GetMouseButtonDown()) return true;
    return std::any_of(in.Touches().begin(), in.Touches().end(),
                       [](const kl::Touch& t) { return t.began; });
}

void SplashControl::Update() {
    const double now = Ctx().time().time;
    if (m_Skippable && SkipPressed()) {
        ScreenNum = 1;
        Ctx().scenes().LoadScene(m_NextScene);
        return;
    }
    if (now > StartTime + kShowSeconds) {
        ++ScreenNum;
        StartTime = now;
        m_Skippable = true;
        if (FadeSystem* fade = FadeSystem::CurrentFadeSystem.Get()) fade->StartFadeIn(kFadeSpeed);
    }
    if (ScreenNum >= 2) {
        // Back to 1, so another `Update` before the scene changes does not load it again at once.
        ScreenNum = 1;
        Ctx().scenes().LoadScene(m_NextScene);
    }
}

kl::Rect SplashControl::CoverWindow(kl::Vec2 screen) {
    if (screen.x <= 0.0f || screen.y <= 0.0f) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float aspect = screen.x / screen.y;
    if (aspect < kPictureAspect) {
        // A 4:3 screen gives 1.333 / 1.778 = 0.75: the middle three quarters of the width,
        // starting at 0.125.
        const float w = aspect / kPictureAspect;
        return {(1.0f - w) / 2.0f, 0.0f, w, 1.0f};
    }
    const float h = kPictureAspect / aspect;
    return {0.0f, (1.0f - h) / 2.0f, 1.0f, h};
}

void SplashControl::OnGui() {
    if (kl::Renderer* r = Ctx().renderer()) Draw(r->GetGui());
}

void SplashControl::Draw(kl::Gui& gui) const {
    if (Screens.empty()) return;
    const kl::Vec2 s = gui.ScreenSize();
    // The clamp needs the empty check above: with no pictures its upper bound would be -1, below
    // the lower.
    const auto i =
        static_cast<std::size_t>(std::clamp(ScreenNum, 0, static_cast<int>(Screens.size()) - 1));
    gui.DrawTextureWindow({0.0f, 0.0f, s.x, s.y}, Screens[i], CoverWindow(s), {}, kDepth);
}
