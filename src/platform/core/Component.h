#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/core/Routine.h"
#include "platform/localization/LanguageCode.h"

namespace kl {

class Object;
class Scene;
class Context;

/// A component's slot in its scene and the slot's generation; generation 0 is no component.
/// See Ref.h.
struct ComponentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const ComponentId&) const = default;
};

/// Base of every behaviour. The engine calls the hooks below; the contract:
///
/// - OnCreated: once, when the component first exists on an object that is active in the
///   hierarchy. Components added while a scene or template is being built get it when the
///   build ends (all OnCreated of the build first, then all OnEnabled, in the order added);
///   a component on an inactive object gets it at the object's first activation.
/// - OnEnabled: every time the object becomes active in the hierarchy, synchronously inside the
///   call that activated it (SetActive or the end of a build).
/// - Start: once, just before the component's first Update (in the frame after it was
///   created and enabled). FixedUpdate runs only for started components.
/// - FixedUpdate: every physics step (0.02 s of scaled time; none while the time scale is 0).
/// - Update, LateUpdate: every frame while active. OnGui: in the immediate-mode drawing pass.
/// - OnDisabled: synchronously when the object leaves the active hierarchy; its routines stop.
/// - OnTriggerEnter / OnCollisionEnter: after the physics step that began the contact, with the
///   other collider's object.
/// - ChangedLanguage: after each switch of the interface language, on every component of every
///   active object, with the new language (see Localization.h).
///
/// Frame order: poll events, the advertising service's queued callbacks (`AdService::Deliver`,
/// so they run on the main thread before anything of the frame), advance time, fixed steps
/// (FixedUpdate, physics step, contact callbacks), Start for new components, Update, routines
/// that are due, LateUpdate, drawing (world, canvases, OnGui), then end of frame: due
/// destructions, a requested scene change (the saves asked for are written before the old scene
/// goes), then the saves the frame asked for, written once (`SettingsStore::Flush`; also right
/// after polling when the window lost focus or the app went to the background).
/// Pausing is a time scale of 0: Update and LateUpdate still run with deltaTime 0; timed waits,
/// fixed steps and physics stand still.
///
/// Per-frame calls: the scene calls FixedUpdate, Update, LateUpdate and OnGui only on components
/// whose class overrides that hook (`HooksOf<T>`, worked out when `Object::AddComponent<T>` adds
/// it), in the order the components were added (Update by class order first, see below). A class
/// whose per-frame hooks only change what is shown (poses, shadows, trails, particles, on-screen
/// texts) declares `static constexpr bool kDisplayOnly = true;`: where nothing is ever shown (a
/// headless simulation, `Engine::SetPresenting(false)`) those hooks are skipped; its other hooks
/// still run. Where one component's Update must see what another's Update of the same frame worked
/// out (a touch button read by the character it steers), the classes say so rather than trusting
/// the order a builder adds them in: `static constexpr int kUpdateOrder = -N;` runs a class's
/// Update before those of classes with a higher value (default 0); ties keep the order added. The
/// other hooks keep the order added.
///
/// References: a component is freed with its object at the end of the frame it was destroyed
/// in, and with every object when its scene is cleared. A class-level current instance is a
/// `kl::Current<T>` (Current.h), cleared when its component goes. Anything kept across frames or
/// across a routine's suspension is a `kl::Ref<T>` (Ref.h), which resolves to null once the
/// component is gone; never keep a raw address that long.
class Component {
public:
    /// The per-frame hooks, as bits of a mask.
    enum Hook : std::uint8_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kOnGui = 8,
        kAllHooks = 15
    };

    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *m_Object; }
    Scene& GetScene() const;
    Context& Ctx() const;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGui() {}
    virtual void OnDisabled() {}
    virtual void OnTriggerEnter(Object& /*other*/) {}
    virtual void OnCollisionEnter(Object& /*other*/) {}
    virtual void ChangedLanguage(LanguageCode /*selectedLanguageCode*/) {}

    /// Runs `routine` at once up to its first wait; the scene resumes it from then on.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    bool IsCreated() const { return m_Created; }
    bool IsStarted() const { return m_Started; }
    /// The object is active in the hierarchy and not being destroyed.
    bool IsActive() const;
    /// The handle a `kl::Ref` keeps; generation 0 until the component is attached.
    ComponentId Handle() const { return m_Id; }

private:
    friend class Object;
    friend class Scene;
    Object* m_Object = nullptr;
    ComponentId m_Id;
    bool m_Created = false;
    bool m_Started = false;
    bool m_Enabled = false;  // OnEnabled ran and OnDisabled did not since
    bool m_DisplayOnly = false;
    std::uint8_t m_Hooks = kAllHooks;  // which per-frame hooks the scene calls
    std::int16_t m_UpdateOrder = 0;    // see UpdateOrderOf
};

namespace detail {
using Hook = void (Component::*)();
}  // namespace detail

/// The per-frame hooks class `T` overrides (Component::Hook bits): taking a hook's address names
/// the class that declares it. A hook the scene cannot see (a private override) counts as
/// overridden.
template <class T>
constexpr std::uint8_t HooksOf() {
    using detail::Hook;
    std::uint8_t hooks = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>)
            hooks |= Component::kFixedUpdate;
    } else {
        hooks |= Component::kFixedUpdate;
    }
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) hooks |= Component::kUpdate;
    } else {
        hooks |= Component::kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>)
            hooks |= Component::kLateUpdate;
    } else {
        hooks |= Component::kLateUpdate;
    }
    if constexpr (requires { &T::OnGui; }) {
        if constexpr (!std::is_same_v<decltype(&T::OnGui), Hook>) hooks |= Component::kOnGui;
    } else {
        hooks |= Component::kOnGui;
    }
    return hooks;
}

/// Whether `T` declares its per-frame hooks display-only (see Component).
template <class T>
constexpr bool IsDisplayOnly() {
    if constexpr (requires { T::kDisplayOnly; })
        return T::kDisplayOnly;
    else
        return false;
}

/// Where `T`'s Update runs in the Update pass (see Component): lower first, 0 by default.
template <class T>
constexpr std::int16_t UpdateOrderOf() {
    if constexpr (requires { T::kUpdateOrder; }) {
        static_assert(T::kUpdateOrder >= INT16_MIN && T::kUpdateOrder <= INT16_MAX);
        return static_cast<std::int16_t>(T::kUpdateOrder);
    } else {
        return 0;
    }
}

}  // namespace kl
