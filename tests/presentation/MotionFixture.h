#pragma once

#include <functional>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/widgets/RectTransform.h"

namespace kl::test {

/// An empty scene that frames step at a chosen rate, for the motion and start-up components.
class MotionFixture {
public:
    explicit MotionFixture(Services services = Services::ForTests()) : engine(std::move(services)) {
        engine.Scenes().Register("T", [](Scene&) {});
        engine.Scenes().LoadNow("T");
    }

    Scene& S() { return *engine.ActiveScene(); }
    double Now() { return engine.Ctx().time().time; }
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i)
            engine.Frame(dt);
    }
    /// Frames of `dt` until `done` holds (at most `limit`); the number of frames it took.
    int FramesUntil(const std::function<bool()>& done, double dt, int limit = 10000) {
        int n = 0;
        while (!done() && n < limit) {
            engine.Frame(dt);
            ++n;
        }
        return n;
    }
    /// A widget at `at` in a canvas-less tree (the motions only read and write its layout).
    Object& Widget(Vec2 at = {}) {
        Object& o = S().CreateObject("Widget");
        o.AddComponent<RectTransform>().anchoredPosition = at;
        return o;
    }
    static Vec2 At(const Object& o) { return o.GetComponent<RectTransform>()->anchoredPosition; }

    Engine engine;
};

}  // namespace kl::test
