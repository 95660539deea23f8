#pragma once

#include <functional>

#include "platform/core/Context.h"
#include "platform/core/SceneManager.h"

namespace kl {

class Scene;

/// Runs frames of the active scene in the documented order (see Component.h).
class Engine {
public:
    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Context& Ctx() { return m_Ctx; }
    SceneManager& Scenes() { return m_Scenes; }
    Scene* ActiveScene() const { return m_Scenes.Active(); }

    /// Called first in every frame to feed input (SDL's event pump, the automation driver).
    void SetEventPump(std::function<void(Input&)> pump) { m_Pump = std::move(pump); }
    /// Whether Frame draws (when a renderer exists).
    void SetDrawing(bool draw) { m_Draw = draw; }
    /// A window's choice: a frame in which nothing changed since the last drawn one is not
    /// drawn. Changed means: a redraw was requested (Context::RequestRedraw: input, animations),
    /// a component started, the scene changed or lost objects, an asynchronous load is under
    /// way, or the scene is not quiet (Scene::IsQuiet). The frame's updates still run.
    void SetSkipStillFrames(bool skip) { m_SkipStill = skip; }
    /// Frames a second for looping decorations alone (Context::RequestMotionRedraw).
    static constexpr double kMotionRate = 30.0;
    /// Slightly under the period: at 60 Hz every second frame, whatever the jitter.
    static constexpr double kMotionPeriod = 1.0 / kMotionRate - 0.004;
    /// The last frame was still and was not drawn: a window may wait for an event.
    bool LastFrameStill() const { return m_LastStill; }

    /// One frame of `realSeconds` of real time (clamped to a third of a second).
    void Frame(double realSeconds);
    bool QuitRequested() const;

private:
    Services m_Services;
    Context m_Ctx;
    SceneManager m_Scenes;  // destroyed before the context its scene uses
    std::function<void(Input&)> m_Pump;
    bool m_Draw = true;
    bool m_SkipStill = false;
    bool m_LastStill = false;
    double m_LastDrawnAt = -1.0;  // unscaled time of the last drawn frame
    int m_LastDrawnLoad = -1;     // SceneManager::LoadCount() of the last drawn frame
};

}  // namespace kl
