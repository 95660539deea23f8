#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ads/AdService.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/Haptics.h"
#include "platform/device/TestDevice.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/store/SettingsStore.h"

namespace kl {

// These are defined here because the unique_ptr members need complete service types, which the
// header only forward-declares.
Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

Services Services::ForTests(unsigned seed) {
    Services s;
    // An empty sink silences the output, but the lines are still kept in memory for Contains to
    // search.
    s.log = std::make_unique<Log>(Log::Sink{});
    s.random = std::make_unique<Random>(seed);
    s.device = std::make_unique<TestDevice>();
    s.store = std::make_unique<SettingsStore>();
    s.input = std::make_unique<Input>();
    s.audio = std::make_unique<RecordingAudio>();
    s.localization = std::make_unique<Localization>();
    s.ads = std::make_unique<ScriptedAdService>();
    return s;
}

// The context only binds references here, so it can be given m_Scenes before that member is
// constructed.
Engine::Engine(Services services)
    : m_Services(std::move(services)), m_Ctx(m_Services, m_Scenes), m_Scenes(m_Ctx) {
    if (!m_Services.log) m_Services.log = std::make_unique<Log>();
    if (!m_Services.random) m_Services.random = std::make_unique<Random>();
    if (!m_Services.device) throw std::invalid_argument("kl::Engine: no device service was given");
    if (!m_Services.store) m_Services.store = std::make_unique<SettingsStore>();
    if (!m_Services.input) m_Services.input = std::make_unique<Input>();
    if (!m_Services.localization) m_Services.localization = std::make_unique<Localization>();
    // Attached after the defaults are filled in, because it takes raw pointers to the store and
    // the log, which must exist by now.
    m_Services.localization->Attach(m_Services.store.get(), m_Services.log.get(), &m_Scenes);
}

Engine::~Engine() {
    // Scenes go before the services their components use.
    if (auto* scene = m_Scenes.Active()) scene->Clear();
}

bool Engine::QuitRequested() const {
    return m_Services.device->QuitRequested();
}

void Engine::Frame(double realSeconds) {
    Time& t = m_Ctx.time();
    Input& input = *m_Services.input;
    input.NewFrame();
    if (m_Pump) m_Pump(input);
    // Going to the background (or losing focus, which the input treats alike): the app may be
    // stopped before its next frame, so what is asked is written first.
    if (input.FocusLost()) m_Services.store->Flush();
    // Advertising answers, whichever thread they came on, reach the game here and only here.
    if (m_Services.ads) m_Services.ads->Deliver();

    ++t.frameCount;
    t.unscaledDeltaTime = std::clamp(realSeconds, 0.0, Time::kMaxFrameStep);
    t.unscaledTime += t.unscaledDeltaTime;
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;
    t.fixedBacklog += t.deltaTime;
    m_Scenes.Tick();

    if (Scene* scene = m_Scenes.Active()) {
        const double frameDelta = t.deltaTime;
        // The fixed steps catch up with the scaled time that has passed.
        while (t.fixedBacklog >= Time::kFixedDeltaTime - 1e-9) {
            t.fixedBacklog -= Time::kFixedDeltaTime;
            t.fixedTime += Time::kFixedDeltaTime;
            t.inFixedStep = true;
            t.deltaTime = Time::kFixedDeltaTime;
            scene->RunFixedUpdates();
            scene->Physics().Step(static_cast<float>(Time::kFixedDeltaTime));
            scene->Physics().DispatchContacts();
            t.inFixedStep = false;
            t.deltaTime = frameDelta;
        }
        // A screen shown in the last frame's Update starts now and fills itself in its first
        // Start or LateUpdate: that frame is drawn, even in a paused match.
        const bool started = scene->RunStarts();
        scene->RunUpdates();
        scene->ResumeRoutines();
        scene->RunLateUpdates();
        // Asked before anything else, so the request is taken every frame.
        const bool requested = m_Ctx.TakeRedrawRequest() || started;
        const bool motion = m_Ctx.TakeMotionRequest();
        const bool settled = m_SkipStill && !requested && m_Scenes.LoadCount() == m_LastDrawnLoad &&
                             !m_Scenes.Loading() && scene->IsQuiet();
        m_LastStill = settled && !motion;
        // Looping decorations alone: drawn at kMotionRate, without waiting for events between.
        const double now = m_Ctx.time().unscaledTime;
        const bool early =
            settled && motion && m_LastDrawnAt >= 0.0 && now - m_LastDrawnAt < kMotionPeriod;
        if (m_Draw && m_Services.renderer && !m_LastStill && !early) {
            m_Services.renderer->DrawFrame(*scene);
            m_LastDrawnLoad = m_Scenes.LoadCount();
            m_LastDrawnAt = now;
        }
        scene->EndOfFrame();
    } else {
        t.fixedBacklog = 0.0;
        m_LastStill = false;
    }
    m_Scenes.ApplyPending();
    // Every save the frame asked for, written once.
    m_Services.store->Flush();
}

}  // namespace kl
