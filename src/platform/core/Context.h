#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/Time.h"

namespace kl {

class Log;
class Random;
class Device;
class SettingsStore;
class Input;
class Renderer;
class Audio;
class Haptics;
class SceneManager;
class Localization;
class AdService;

/// The engine services, built once in main (or by a test with fakes) and owned by the engine.
struct Services {
    std::unique_ptr<Log> log;
    std::unique_ptr<Random> random;
    std::unique_ptr<Device> device;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<Input> input;
    std::unique_ptr<Renderer> renderer;          // null: nothing is drawn
    std::unique_ptr<Audio> audio;                // null: silent
    std::unique_ptr<Localization> localization;  // null: the engine makes one with no tables
    /// Rewarded videos; null: none (the game logs it). Last, so its pending callbacks go
    /// before the services they reach.
    std::unique_ptr<AdService> ads;
    std::unique_ptr<Haptics> haptics;  // null: no vibration

    Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;
    ~Services();
    /// Silent log, seeded random, test device, memory store, input, a `RecordingAudio`, a
    /// localisation package with no tables yet (the game points it at its assets folder), a
    /// `ScriptedAdService`; no renderer.
    static Services ForTests(unsigned seed = 1);
};

/// What every component reaches through `Ctx()`.
class Context {
public:
    Context(Services& services, SceneManager& scenes) : m_S(services), m_Scenes(scenes) {}

    Time& time() { return m_Time; }
    const Time& time() const { return m_Time; }
    Log& log() const { return *m_S.log; }
    Random& random() const { return *m_S.random; }
    Device& device() const { return *m_S.device; }
    SettingsStore& store() const { return *m_S.store; }
    Input& input() const { return *m_S.input; }
    Renderer* renderer() const { return m_S.renderer.get(); }
    Audio* audio() const { return m_S.audio.get(); }
    Localization& localization() const { return *m_S.localization; }
    AdService* ads() const { return m_S.ads.get(); }
    Haptics* haptics() const { return m_S.haptics.get(); }
    SceneManager& scenes() const { return m_Scenes; }
    Services& services() const { return m_S; }
    /// False where nothing is ever shown (a headless simulation): display-only work is skipped
    /// then (see Component). True by default.
    bool presenting() const { return m_Presenting; }
    void SetPresenting(bool presenting) { m_Presenting = presenting; }
    /// Asks for the next frame to be drawn: anything that changes the picture on its own (an
    /// animation, a slide, a pulse) calls it every frame it moves, where a window skips still
    /// frames (Engine::SetSkipStillFrames). Input, scene changes and destroyed objects ask by
    /// themselves.
    void RequestRedraw() { m_RedrawRequested = true; }
    /// Whether a redraw was asked for since the last call; clears the request.
    bool TakeRedrawRequest() { return std::exchange(m_RedrawRequested, false); }
    /// Like RequestRedraw, for a decoration that loops for as long as its screen is shown (a
    /// pulse, a turning cup): a window that skips still frames draws such motion alone at
    /// Engine::kMotionRate frames a second, which halves what an idle menu costs.
    void RequestMotionRedraw() { m_MotionRequested = true; }
    bool TakeMotionRequest() { return std::exchange(m_MotionRequested, false); }
    /// A generation never handed out before by this engine (see Ref.h).
    std::uint32_t NextGeneration() { return ++m_Generation; }

private:
    Services& m_S;
    SceneManager& m_Scenes;
    Time m_Time;
    std::uint32_t m_Generation = 0;
    bool m_Presenting = true;
    bool m_RedrawRequested = false;
    bool m_MotionRequested = false;
};

}  // namespace kl
