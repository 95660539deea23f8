/*
 * Carries a scene's components through waking, starting, per-frame hooks and destruction. A
 * component enters through Register, which gives it a handle slot and a place in its hook lists;
 * Wake creates and enables it, RunStarts starts it, and from then on the Run passes can call it.
 * On the way out, ScheduleDestroy queues an object, EndOfFrame picks what is due, and DestroyNow
 * removes its components from the shared lists before freeing it. Those lists hold plain pointers,
 * so objects must not be freed during a pass. Passes reuse cached indices until m_ReadyVersion
 * moves on.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <utility>

#include "platform/core/Context.h"
#include "platform/physics/PhysicsWorld.h"

namespace kl {

Scene::Scene(Context& ctx, std::string name)
    : m_Ctx(ctx),
      m_Name(std::move(name)),
      m_Physics(std::make_unique<PhysicsWorld>(*this)),
      m_Routines(ctx.time()) {
    // Only Update sorts by class order; the other three hook lists keep the order in which
    // components were added.
    m_Updaters.ordered = true;
}

// Clearing here lets the disabling hooks run while the lists, routines and physics world are still
// alive.
Scene::~Scene() {
    Clear();
}

// Links the parent directly, without SetParent, so the new object starts at the parent's origin.
// The reference stays good when m_Objects grows, because the vector holds pointers to the objects.
Object& Scene::CreateObject(std::string name, Object* parent) {
    m_Objects.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object& o = *m_Objects.back();
    if (parent) {
        o.m_Parent = parent;
        parent->m_Children.push_back(&o);
    }
    return o;
}

// The scope closes on return, after the final position is set, so the hooks see the finished
// object. Inside another build, waking is left to the outermost scope.
Object& Scene::Instantiate(const Template& t, Vec3 position, Object* parent) {
    BuildScope scope(*this);
    Object& root = CreateObject(t.name, parent);
    // Set before the build so that code in t.build already reads the right world position; set
    // again afterwards, which also tells listeners added by the build.
    root.SetPositionSilently(position);
    if (t.build) t.build(root);
    root.SetPosition(position);
    return root;
}

void Scene::BeginBuild() {
    ++m_BuildDepth;
}

void Scene::EndBuild() {
    if (--m_BuildDepth == 0) WakePending();
}

// Expects m_Hooks and m_UpdateOrder to be filled in already, as AddComponent does before Attach;
// they decide the lists and the place in them.
void Scene::Register(Component& component) {
    std::uint32_t index;
    if (m_FreeSlots.empty()) {
        index = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
    } else {
        index = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    }
    // A reused slot gets a fresh generation, so a handle to its former component no longer matches
    // and resolves to null.
    m_Slots[index] = {&component, m_Ctx.NextGeneration()};
    component.m_Id = {index, m_Slots[index].generation};

    m_Components.push_back(&component);
    // Cached type look-ups, empty ones included, may now lack this component.
    m_Found.clear();
    const std::uint8_t hooks = component.m_Hooks;
    if (hooks & Component::kFixedUpdate) Enlist(m_FixedUpdaters, component);
    if (hooks & Component::kUpdate) Enlist(m_Updaters, component);
    if (hooks & Component::kLateUpdate) Enlist(m_LateUpdaters, component);
    if (hooks & Component::kOnGui) Enlist(m_GuiDrawers, component);
    m_Unstarted.push_back(&component);
    m_StartsDue = true;
    if (!component.GetObject().ActiveInHierarchy()) return;  // wakes at its first activation
    if (IsBuilding()) {
        m_PendingWake.push_back(&component);
        return;
    }
    Wake({&component});
}

void Scene::Enlist(HookList& list, Component& component) {
    if (list.running) {
        list.arriving.push_back(&component);
        return;
    }
    Place(list, component);
}

void Scene::Place(HookList& list, Component& component) {
    // upper_bound puts equal orders after one another: adding order 0 to 0, 0, 10 gives index 2,
    // behind the earlier zeros and before the 10.
    const auto at =
        !list.ordered ? list.all.end()
                      : std::upper_bound(list.all.begin(), list.all.end(), component.m_UpdateOrder,
                                         [](std::int16_t order, const Component* c) {
                                             return order < c->m_UpdateOrder;
                                         });
    // Appended, it lies after every index the ready list holds, and has not started: the list
    // stays right. Put before others, it moves their indices.
    if (at != list.all.end()) ReadyChanged();
    list.all.insert(at, &component);
}

void Scene::Release(Component& component) {
    const ComponentId id = component.m_Id;
    if (id.generation == 0 || id.index >= m_Slots.size()) return;
    // A second release finds generation 0 in the slot and stops here, so an index cannot enter the
    // free list twice.
    if (m_Slots[id.index].generation != id.generation) return;
    m_Slots[id.index] = {};
    m_FreeSlots.push_back(id.index);
}

Component* Scene::Resolve(ComponentId id) const {
    if (id.generation == 0 || id.index >= m_Slots.size()) return nullptr;
    const Slot& slot = m_Slots[id.index];
    return slot.generation == id.generation ? slot.component : nullptr;
}

// Two passes, so the OnCreated calls of a batch come before its OnEnabled calls. Activity is
// tested just before each call, since an earlier hook may have switched the object off.
void Scene::Wake(const std::vector<Component*>& components) {
    for (auto* c : components)
        if (!c->m_Created && c->IsActive()) {
            // Set before the hook, so a nested wake does not create the component again.
            c->m_Created = true;
            c->OnCreated();
        }
    for (auto* c : components)
        if (c->m_Created && !c->m_Enabled && c->IsActive()) {
            c->m_Enabled = true;
            ReadyChanged();
            if (!c->m_Started) m_StartsDue = true;
            c->OnEnabled();
        }
}

void Scene::WakePending() {
    // Wakes may add more components (a created hook can instantiate); take them in turn.
    while (!m_PendingWake.empty()) {
        // The batch is moved out first: a hook that opens and closes its own build scope re-enters
        // here and must find only its own additions.
        auto batch = std::move(m_PendingWake);
        m_PendingWake.clear();
        batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
        Wake(batch);
    }
}

// For "A/B" the head is "A" and the rest "B". Roots may share a name, so a failed search below one
// goes on to the next.
Object* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    for (const auto& o : m_Objects) {
        if (o->m_Parent || o->m_Destroyed || o->m_Name != head) continue;
        if (slash == std::string_view::npos) return o.get();
        if (auto* found = o->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> roots;
    for (const auto& o : m_Objects)
        if (!o->m_Parent && !o->m_Destroyed) roots.push_back(o.get());
    return roots;
}

template <class Fn>
void Scene::ForEachActive(Fn&& fn) {
    // Components added during the pass wait for the next frame.
    const auto count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        // Enabled means active in the hierarchy: activation keeps the flag in step, so the
        // walk up the parents is not needed here.
        if (c->m_Enabled) fn(*c);
    }
}

template <class Fn>
void Scene::ForEachStarted(HookList& list, Fn&& fn) {
    // Components added during the pass wait for the next frame; none is freed during one.
    const bool presenting = m_Ctx.presenting();
    auto canRun = [presenting](const Component& c) {
        return c.m_Enabled && c.m_Started && (presenting || !c.m_DisplayOnly);
    };
    const std::size_t count = list.all.size();
    if (list.madeAt != m_ReadyVersion || list.madePresenting != presenting) {
        list.ready.clear();
        for (std::size_t i = 0; i < count; ++i)
            if (canRun(*list.all[i])) list.ready.push_back(static_cast<std::uint32_t>(i));
        list.madeAt = m_ReadyVersion;
        list.madePresenting = presenting;
    }
    const std::uint64_t version = m_ReadyVersion;
    list.running = true;
    for (std::size_t k = 0; k < list.ready.size(); ++k) {
        // With ready indices 0, 2, 5, a hook at 2 that enables a started component 3 makes the
        // loop below test 3, 4, 5 and so on; 3 still runs in this pass.
        const std::size_t i = list.ready[k];
        fn(*list.all[i]);
        if (m_ReadyVersion == version) continue;
        // A hook enabled or disabled another component: the rest of the pass looks at each one
        // as it comes, as if no list of the ready ones were kept.
        for (std::size_t j = i + 1; j < count; ++j)
            if (Component* c = list.all[j]; canRun(*c)) fn(*c);
        break;
    }
    list.running = false;
    for (Component* c : std::exchange(list.arriving, {}))
        Place(list, *c);
}

void Scene::RunFixedUpdates() {
    ForEachStarted(m_FixedUpdaters, [](Component& c) { c.FixedUpdate(); });
}

bool Scene::RunStarts() {
    // Nothing was added or enabled since the last pass: nothing can start.
    if (!m_StartsDue) return false;
    // Lowered before the loop, so a Start that adds or enables something raises it again for the
    // next pass.
    m_StartsDue = false;
    bool started = false;
    // Only the components that have not started are looked at; those added meanwhile (a Start
    // may add some) wait for the next frame, and the order stays the order they were added.
    const std::size_t count = m_Unstarted.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Unstarted[i];
        if (c->m_Started) continue;
        if (!c->m_Enabled) {
            // Components still disabled are packed to the front. With four entries, the second and
            // fourth disabled, kept ends at 2 and entries 2 and 3 are erased; additions from index
            // 4 on slide down behind them.
            m_Unstarted[kept++] = c;
            continue;
        }
        c->m_Started = true;
        started = true;
        ReadyChanged();
        c->Start();
    }
    m_Unstarted.erase(m_Unstarted.begin() + static_cast<std::ptrdiff_t>(kept),
                      m_Unstarted.begin() + static_cast<std::ptrdiff_t>(count));
    return started;
}

void Scene::RunUpdates() {
    ForEachStarted(m_Updaters, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdates() {
    ForEachStarted(m_LateUpdaters, [](Component& c) { c.LateUpdate(); });
}

void Scene::RunGui() {
    ForEachStarted(m_GuiDrawers, [](Component& c) { c.OnGui(); });
}

bool Scene::IsQuiet() const {
    // m_RoutinesRan is taken before routines resume, so the frame in which the last one finishes
    // does not count as quiet.
    return m_Ctx.time().timeScale == 0.0 ||
           (m_IdleWhenStill && !m_RoutinesRan && m_Routines.Count() == 0);
}

void Scene::BroadcastLanguageChanged(LanguageCode code) {
    ForEachActive([code](Component& c) { c.ChangedLanguage(code); });
}

void Scene::ScheduleDestroy(Object& object, double delay) {
    // A negative delay counts as zero, which is due at the end of the current frame. At time 12.0,
    // a delay of 0.5 gives 12.5.
    m_PendingDestroy.push_back({&object, m_Ctx.time().time + std::max(0.0, delay)});
}

void Scene::EndOfFrame() {
    // The small margin keeps rounding from costing a frame: a due time of 1.0 is reached at
    // 0.99999995.
    const double now = m_Ctx.time().time + 1e-7;
    // Destroying can schedule more (a disabled hook may destroy); loop until nothing is due.
    for (;;) {
        auto it = std::find_if(m_PendingDestroy.begin(), m_PendingDestroy.end(),
                               [now](const PendingDestroy& p) { return p.dueTime <= now; });
        if (it == m_PendingDestroy.end()) break;
        Object* o = it->object;
        // Erased before the call, as DestroyNow edits this same vector; the search then restarts
        // because the iterator is no longer valid.
        m_PendingDestroy.erase(it);
        DestroyNow(*o);
    }
}

void Scene::DestroyNow(Object& object) {
    if (object.m_Destroyed) return;
    m_Ctx.RequestRedraw();  // it is gone from the picture
    // Deactivation comes first, while the subtree is still linked, unmarked and resolvable through
    // its handles.
    if (object.ActiveInHierarchy()) object.Activate(false);
    std::vector<Object*> doomed;
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->m_Destroyed = true;
        doomed.push_back(o);
        for (auto* child : o->m_Children)
            stack.push_back(child);
    }
    if (object.m_Parent) {
        // Only the top object needs unlinking; its descendants go together with their parents.
        auto& siblings = object.m_Parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
        object.m_Parent = nullptr;
    }
    auto isDoomed = [](const Component* c) { return c->GetObject().m_Destroyed; };
    for (Object* o : doomed)
        for (auto& c : o->m_Components) {
            m_Routines.StopAll(*c);
            Release(*c);
        }
    // The purges read m_Destroyed through the objects, so they must come before the objects are
    // freed below.
    std::erase_if(m_Components, isDoomed);
    m_Found.clear();
    for (auto* list : {&m_FixedUpdaters, &m_Updaters, &m_LateUpdaters, &m_GuiDrawers}) {
        std::erase_if(list->all, isDoomed);
        std::erase_if(list->arriving, isDoomed);
    }
    ReadyChanged();
    std::erase_if(m_PendingWake, isDoomed);
    std::erase_if(m_Unstarted, isDoomed);
    std::erase_if(m_PendingDestroy, [](const PendingDestroy& p) { return p.object->m_Destroyed; });
    // Free children before their parents.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        Object* o = *it;
        auto pos = std::find_if(m_Objects.begin(), m_Objects.end(),
                                [o](const std::unique_ptr<Object>& p) { return p.get() == o; });
        if (pos != m_Objects.end()) m_Objects.erase(pos);
    }
}

void Scene::Clear() {
    if (m_Clearing) return;
    m_Clearing = true;
    // All roots are deactivated before the first is freed, so disabling hooks can still reach
    // other objects. Roots returns a copy, which leaves the loops unaffected by changes to
    // m_Objects.
    for (auto* root : Roots())
        if (root->ActiveInHierarchy()) root->Activate(false);
    for (auto* root : Roots())
        DestroyNow(*root);
    m_Objects.clear();
    m_Components.clear();
    m_Found.clear();
    for (auto* list : {&m_FixedUpdaters, &m_Updaters, &m_LateUpdaters, &m_GuiDrawers}) {
        list->all.clear();
        list->ready.clear();
        list->arriving.clear();
    }
    ReadyChanged();
    m_PendingWake.clear();
    m_Unstarted.clear();
    m_PendingDestroy.clear();
    // Indices start again from 0, but generations come from the context, so old handles do not
    // match the new slots.
    m_Slots.clear();
    m_FreeSlots.clear();
    m_Clearing = false;
}

}  // namespace kl
