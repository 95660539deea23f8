#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Template.h"

namespace kl {

class Context;
class PhysicsWorld;

/// One loaded scene: its objects, its physics world and its routines. Built by a scene builder
/// (see SceneManager); torn down as a whole when another scene is loaded.
class Scene {
public:
    Scene(Context& ctx, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    Context& Ctx() const { return m_Ctx; }
    PhysicsWorld& Physics() const { return *m_Physics; }
    RoutineScheduler& Routines() { return m_Routines; }

    /// A new active object. Inside a build its components wake when the build ends; outside,
    /// each component wakes as it is added.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Builds a copy of `t` at world `position` (under `parent` when given) and runs
    /// OnCreated/OnEnabled of its components before returning.
    Object& Instantiate(const Template& t, Vec3 position, Object* parent = nullptr);

    /// While a build scope is open, components wait; closing the outermost scope wakes them.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return m_BuildDepth > 0; }

    /// Root object by name, or a path "Root/Child/Name"; searches inactive objects too.
    Object* Find(std::string_view path) const;
    std::vector<Object*> Roots() const;
    std::size_t ObjectCount() const { return m_Objects.size(); }

    /// The first component of type T (only active ones unless `includeInactive`), else null.
    template <class T>
    T* FindComponent(bool includeInactive = true) const {
        for (void* p : AllOf<T>()) {
            T* t = static_cast<T*>(p);
            if (includeInactive || t->IsActive()) return t;
        }
        return nullptr;
    }
    /// Every component of type T in the order added (only active ones unless `includeInactive`).
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = true) const {
        const std::vector<void*>& all = AllOf<T>();
        std::vector<T*> out;
        out.reserve(all.size());
        for (void* p : all) {
            T* t = static_cast<T*>(p);
            if (includeInactive || t->IsActive()) out.push_back(t);
        }
        return out;
    }

    /// The component a handle names, or null once it is gone (see Ref.h).
    Component* Resolve(ComponentId id) const;

    /// Calls ChangedLanguage on every active component.
    void BroadcastLanguageChanged(LanguageCode code);

    /// Disables and frees every object (scene unload).
    void Clear();

    /// A scene whose picture changes only when something happens (the menus) says so; a window
    /// then skips its still frames (see Engine::SetSkipStillFrames).
    void SetIdleWhenStill(bool idle) { m_IdleWhenStill = idle; }
    /// Nothing in it moves by itself this frame: time stands still (a paused match), or it
    /// idles when still and no routine is running.
    bool IsQuiet() const;

private:
    friend class Object;
    friend class Engine;
    friend class Renderer;

    /// The components of type T (as T*), in the order added. Kept per type until a component
    /// is added or destroyed, so per-frame look-ups (the main camera) cost no dynamic_cast.
    template <class T>
    const std::vector<void*>& AllOf() const {
        const auto [it, made] = m_Found.try_emplace(std::type_index(typeid(T)));
        if (made)
            for (Component* c : m_Components)
                if (T* t = dynamic_cast<T*>(c)) it->second.push_back(t);
        return it->second;
    }

    // Frame phases, in the order the engine calls them.
    void RunFixedUpdates();
    /// Whether any component started: what it sets up on its first frame is a change to draw.
    bool RunStarts();
    void RunUpdates();
    void ResumeRoutines() {
        m_RoutinesRan = m_Routines.Count() > 0;
        m_Routines.ResumeDue();
    }
    void RunLateUpdates();
    void RunGui();
    /// Destroys what is due, at the end of the frame.
    void EndOfFrame();
    struct PendingDestroy {
        Object* object;
        double dueTime;
    };
    struct Slot {
        Component* component = nullptr;
        std::uint32_t generation = 0;
    };
    void Register(Component& component);
    void Release(Component& component);
    /// The one wake step: OnCreated for each that is active and not created yet, then
    /// OnEnabled for each that is created, active and not enabled yet.
    void Wake(const std::vector<Component*>& components);
    void WakePending();
    void ScheduleDestroy(Object& object, double delay);
    void DestroyNow(Object& object);
    template <class Fn>
    void ForEachActive(Fn&& fn);
    /// One per-frame hook's components: every one whose class overrides it, in the order
    /// they run (the order added; for Update, by class order first), and of those the ones
    /// that can run now (enabled, started, not skipped as display-only), worked out again only
    /// after something changed which can.
    struct HookList {
        std::vector<Component*> all;
        std::vector<std::uint32_t> ready;  // indices into `all`, ascending
        std::uint64_t madeAt = 0;          // m_ReadyVersion when `ready` was made
        bool madePresenting = true;
        bool ordered = false;              // by Component::m_UpdateOrder, then as added
        bool running = false;              // a pass over it is under way
        std::vector<Component*> arriving;  // added during a pass: joins `all` after it
    };
    /// Puts a component into a hook's list at its place, or, during a pass over that list,
    /// once the pass is over (it has not started, so it would not run in this pass anyway).
    void Enlist(HookList& list, Component& component);
    void Place(HookList& list, Component& component);
    /// Calls `fn` on the started, enabled components of one hook's list.
    template <class Fn>
    void ForEachStarted(HookList& list, Fn&& fn);
    /// A component was enabled, disabled or started, or one left the hook lists: the lists of
    /// those that can run are out of date.
    void ReadyChanged() { ++m_ReadyVersion; }

    Context& m_Ctx;
    std::string m_Name;
    std::unique_ptr<PhysicsWorld> m_Physics;  // outlives the objects (declared first)
    RoutineScheduler m_Routines;
    std::vector<std::unique_ptr<Object>> m_Objects;
    std::vector<Component*> m_Components;  // every component, in the order added
    mutable std::unordered_map<std::type_index, std::vector<void*>> m_Found;  // see AllOf
    // The components whose class overrides each per-frame hook, in the order they run.
    HookList m_FixedUpdaters;
    HookList m_Updaters;  // ordered
    HookList m_LateUpdaters;
    HookList m_GuiDrawers;
    std::uint64_t m_ReadyVersion = 1;  // see ReadyChanged; the lists start out of date
    std::vector<Slot> m_Slots;         // handles: index = ComponentId::index
    std::vector<std::uint32_t> m_FreeSlots;
    std::vector<Component*> m_PendingWake;
    std::vector<Component*> m_Unstarted;  // registered, not started yet
    bool m_StartsDue = false;             // a component was added or enabled since RunStarts
    std::vector<PendingDestroy> m_PendingDestroy;
    int m_BuildDepth = 0;
    bool m_IdleWhenStill = false;
    bool m_RoutinesRan = false;  // this frame: what they changed is drawn
    bool m_Clearing = false;
};

/// Opens a build scope for its lifetime.
class BuildScope {
public:
    explicit BuildScope(Scene& scene) : m_Scene(scene) { m_Scene.BeginBuild(); }
    ~BuildScope() { m_Scene.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    Scene& m_Scene;
};

}  // namespace kl
